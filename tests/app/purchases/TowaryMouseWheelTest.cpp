/*
 * Checks how the purchase window treats mouse wheel turns. ScrollMouse is called directly to show
 * that only a Wheel message is rewritten. It becomes one KeyDown of Up or Down, with its modifiers
 * cleared and its handled flag reset; any other message keeps its kind, key, modifiers and flag.
 * With the window under test, vertical turns sent to a label in a separate window arrive as single
 * key presses on that window's focused control and never as wheel events, while sideways turns
 * pass through as wheels. Over the purchase grid, a turn of any size moves exactly one line.
 */
#include "app/data/Modul_Danych1.h"
#include "app/purchases/PeriodKind.h"
#include "app/purchases/TowaryTalz.h"
#include "tests/app/purchases/LineFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

using Kind = tz::forms::InputMessage::Kind;

using TowaryMouseWheelTest = LineFixture;

// What reaches one control: its key presses and releases and its wheel turns.
class InputCount : public QObject {
public:
    QList<QPair<int, Qt::KeyboardModifiers>> pressed;
    int released = 0;
    int wheels = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            pressed.append({key->key(), key->modifiers()});
        } else if (event->type() == QEvent::KeyRelease) {
            ++released;
        } else if (event->type() == QEvent::Wheel) {
            ++wheels;
        }
        return QObject::eventFilter(watched, event);
    }
};

void turnWheel(QWidget* target, QPoint angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // One counter shared by both overloads and every test in the process, so each sent turn
    // carries a timestamp one above the last and no two turns share a time.
    static quint64 time = 0;
    // The turn lands at (5, 5) inside the target, with its global position mapped from there. The
    // pixel delta stays empty, so only the angle delta carries the turn.
    QWheelEvent wheel(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), angle, Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    wheel.setTimestamp(++time);
    QApplication::sendEvent(target, &wheel);
}

// Vertical-only turn: the delta becomes the y of the angle delta and x stays zero.
void turnWheel(QWidget* target, int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    turnWheel(target, QPoint(0, delta), modifiers);
}

void activate(QWidget* window) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

TEST_F(TowaryMouseWheelTest, OnlyAWheelTurnBecomesOneKeyPressWithoutKeyData) {
    // Positive deltas of any size, even 1, become Up, while zero and negatives become Down. Key
    // and mouse messages pass with their key and Shift kept.
    const struct {
        Kind kind;
        int delta, key;
        Kind becomes;
        int keyAfter;
    } cases[] = {
        {Kind::Wheel, 120, 0, Kind::KeyDown, Qt::Key_Up},
        {Kind::Wheel, 480, 0, Kind::KeyDown, Qt::Key_Up},
        {Kind::Wheel, 1, 0, Kind::KeyDown, Qt::Key_Up},
        {Kind::Wheel, -120, 0, Kind::KeyDown, Qt::Key_Down},
        {Kind::Wheel, 0, 0, Kind::KeyDown, Qt::Key_Down},
        {Kind::KeyDown, 0, Qt::Key_A, Kind::KeyDown, Qt::Key_A},
        {Kind::KeyUp, 0, Qt::Key_A, Kind::KeyUp, Qt::Key_A},
        {Kind::MouseDown, 0, 0, Kind::MouseDown, 0},
    };
    for (const auto& c : cases) {
        // Every case starts with Shift held and handled set, so the checks can see which of them
        // the call clears.
        tz::forms::InputMessage message{c.kind, Towary, c.delta, c.key, Qt::ShiftModifier};
        bool handled = true;
        Towary->ScrollMouse(message, handled);
        EXPECT_EQ(message.kind, c.becomes) << int(c.kind) << " " << c.delta;
        EXPECT_EQ(message.key, c.keyAfter) << int(c.kind) << " " << c.delta;
        const bool wheel = c.kind == Kind::Wheel;
        EXPECT_EQ(message.modifiers, wheel ? Qt::NoModifier : Qt::ShiftModifier);
        EXPECT_EQ(handled, !wheel) << "a rewritten turn goes on; anything else keeps its flag";
        EXPECT_EQ(message.target, Towary);
    }
}

TEST_F(TowaryMouseWheelTest, ATurnInAnotherWindowIsOneKeyPressOnItsFocusedControl) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* under = new QLabel(QStringLiteral("pod myszą"), &window);
    auto* focused = new QLineEdit(&window);
    layout->addWidget(under);
    layout->addWidget(focused);
    window.show();
    activate(&window);
    focused->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), focused);
    // One filter watches both controls, so pressed, released and wheels add up what the label
    // under the pointer and the focused edit receive.
    InputCount count;
    focused->installEventFilter(&count);
    under->installEventFilter(&count);

    const struct {
        int delta;
        Qt::Key key;
    } turns[] = {{120, Qt::Key_Up}, {-120, Qt::Key_Down}, {0, Qt::Key_Down}, {360, Qt::Key_Up}};
    for (const auto& t : turns) {
        count.pressed.clear();
        // Ctrl is held on every turn, yet the press arrives without it; 360 still yields one
        // press, and an all-zero angle counts as Down.
        turnWheel(under, t.delta, Qt::ControlModifier);
        EXPECT_EQ(count.pressed, (QList<QPair<int, Qt::KeyboardModifiers>>{{t.key, Qt::NoModifier}}))
            << "delta " << t.delta;
    }
    // The turns produce presses only, with no release after them.
    EXPECT_EQ(count.released, 0);
    EXPECT_EQ(count.wheels, 0) << "no control sees the wheel itself";

    count.pressed.clear();
    // Unlike the all-zero turn above, which became Down, (120, 0) and (-120, 0) produce no key
    // press, and the label receives both as wheels.
    turnWheel(under, QPoint(120, 0));
    turnWheel(under, QPoint(-120, 0));
    EXPECT_TRUE(count.pressed.isEmpty()) << "a sideways turn is no turn of the wheel";
    EXPECT_EQ(count.wheels, 2);
}

TEST_F(TowaryMouseWheelTest, ATurnOverThePurchaseGridStepsOneLine) {
    const int supplier = addSupplier(QStringLiteral("ALFA"));
    QList<int> lines;
    for (const char* symbol : {"A", "B", "C"})
        lines << addLineOn(supplier, QDate(2025, 1, 15), {{QStringLiteral("Symbol"), symbol}});
    inReview([&] {
        pickKind(Today);
        Towary->RadioGroupDlaDostawcow->setItemIndex(1); // ordered by symbol
        activate(Towary);
        Towary->DBGrid1->setFocus();
        // Starts on A. Then -120 steps down to B, -240 to C (one line, not two), and 120 back up
        // to B.
        goToLine(lines[0]);
        turnWheel(Towary->DBGrid1->viewport(), -120);
        EXPECT_EQ(currentLine(), lines[1]);
        turnWheel(Towary->DBGrid1->viewport(), -240);
        EXPECT_EQ(currentLine(), lines[2]);
        turnWheel(Towary->DBGrid1->viewport(), 120);
        EXPECT_EQ(currentLine(), lines[1]);
    });
}

} // namespace
