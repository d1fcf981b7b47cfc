/*
 * Builds the shared base of the copy and restore windows. It holds two columns of drive, folder
 * and file lists, a red banner, a progress panel and the buttons. The constructor creates the
 * widgets and binds the list handlers, so that each folder list keeps its file list on the current
 * folder. A derived window then calls layOut with its own heading, side order, progress headings
 * and action button. archivePaths works out every folder a copy uses from the two drive lists and
 * today's date. The progress, banner and list helpers paint at once, because the work runs without
 * returning to the event loop.
 */
#include "app/archive/ArchiveWindow.h"

#include "app/archive/FileCopy.h"
#include "app/archive/RozmiarPliku.h"
#include "app/data/DataPaths.h"
#include "app/windows/WindowParts.h"
#include "platform/forms/Colors.h"
#include "platform/forms/ErrorText.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Messages.h"
#include "platform/os/Clock.h"
#include "platform/os/DateFormat.h"
#include "platform/os/Errors.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// All seven lists share this width, so the two columns line up.
constexpr int kListWidth = 260;
// The banner keeps a fixed height, so showing or hiding its text never moves the progress panel
// below it.
constexpr int kBannerHeight = 22;

tz::forms::Label* label(const QString& text, QWidget* parent) {
    return new tz::forms::Label(text, parent);
}

// The layout has no parent yet; the layout it is added to takes ownership of it.
QVBoxLayout* column(std::initializer_list<QWidget*> widgets) {
    auto* layout = new QVBoxLayout;
    layout->setSpacing(2);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    return layout;
}

} // namespace

// Takes the fixed yyyy-mm-dd layout apart by position and joins it as day, month and year. For
// example, 2003-05-14 gives "14_05_2003".
QString NazwaArchiwum(const QDate& day) {
    const QString date = tz::os::formatDate(QStringLiteral("yyyy\"-\"mm\"-\"dd"), day);
    return date.mid(8, 2) + u'_' + date.mid(5, 2) + u'_' + date.mid(0, 4);
}

// Only the first character counts; an empty root gives a null character, which matches no letter.
bool isDiskette(const QString& root) {
    const QChar letter = root.isEmpty() ? QChar() : root.at(0);
    return letter == u'A' || letter == u'a' || letter == u'B' || letter == u'b';
}

ArchiveWindow::ArchiveWindow(QWidget* owner) : tz::forms::Form(owner) {
    setFont(windowFont());
    LabelDysk_katalog_pliki = boldHeading(QStringLiteral("Dysk, foldery i dane programu"), this);
    LabelDysk = label(QStringLiteral("Dysk, na którym jest program"), this);
    Dyski = new tz::forms::DriveList(this);
    // The program drive list is disabled, so only code changes it; DyskiChange still follows such
    // changes.
    Dyski->setEnabled(false);
    LabelKatalog = label(QStringLiteral("Foldery programu"), this);
    Katalogi = new tz::forms::FolderList(this);
    LabelPliki = label(QStringLiteral("Pliki danych programu"), this);
    Pliki = new tz::forms::FileList(this);
    Katalogi->setFileList(Pliki);
    // The file list is pointed at the starting folder at once, so it is not empty before the first
    // change event.
    Pliki->setDirectory(Katalogi->directory());
    Filtr = new tz::forms::FilterList(this);
    // The texts of the empty labels are set later, while the window is in use.
    LabelDyskArchiwum = label(QString(), this);
    DyskDlaArchiwum = new tz::forms::DriveList(this);
    LabelFolderArchiwum = label(QStringLiteral("Foldery archiwum"), this);
    KatalogDlaArchiwum = new tz::forms::FolderList(this);
    LabelPlikiarchiwum = label(QStringLiteral("Pliki archiwum programu"), this);
    PlikiArchiwum = new tz::forms::FileList(this);
    KatalogDlaArchiwum->setFileList(PlikiArchiwum);
    PlikiArchiwum->setDirectory(KatalogDlaArchiwum->directory());
    LabelIleMiejsca = label(QString(), this);

    m_banner = new QWidget(this);
    m_banner->setFixedHeight(kBannerHeight);
    // The message label is a child of the banner and sits in no layout, so move() places it and
    // hiding it leaves the layout unchanged.
    LabelKomunikat = label(QString(), m_banner);
    LabelKomunikat->setFont(tz::forms::namedFont(QStringLiteral("MS Sans Serif"), 10, true));
    setTextColor(LabelKomunikat, tz::forms::NamedColor::Red);

    LabelCoKopiuje = label(QString(), this);
    LabelGdzieKopiuje = label(QString(), this);
    // Ignored width lets long paths be cut off instead of widening the fixed-size window.
    for (QLabel* path : {LabelCoKopiuje, LabelGdzieKopiuje})
        path->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    LabelProcent = label(QStringLiteral("%"), this);
    LabelLicznik = label(QString(), this);
    ProgressBar1 = new tz::forms::ProgressBar(this);
    ProgressBar2 = new tz::forms::ProgressBar(this);
    for (QProgressBar* bar : {ProgressBar1, ProgressBar2}) {
        // The range 0 to 100 matches the percentages that the copy puts into the bars.
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setTextVisible(false);
    }
    Label0Procent = label(QStringLiteral("0 %"), this);
    Label100Procent = label(QStringLiteral("100 %"), this);

    Pomoc = new tz::forms::Button(QStringLiteral("&Pomoc"), this);
    Pomoc->setHint(QStringLiteral("Pomoc dla tego formularza"));
    Wyjscie = new tz::forms::Button(QStringLiteral("&Wyjście"), this);

    Dyski->onChange.bind(this, &ArchiveWindow::DyskiChange);
    Katalogi->onChange.bind(this, &ArchiveWindow::KatalogiChange);
    // The archive drive list reacts to a click, and the archive folder list to both a change and a
    // click; all three end in DyskDlaArchiwumClick.
    DyskDlaArchiwum->onClick.bind(this, &ArchiveWindow::DyskDlaArchiwumClick);
    KatalogDlaArchiwum->onChange.bind(this, &ArchiveWindow::KatalogDlaArchiwumChange);
    KatalogDlaArchiwum->onClick.bind(this, &ArchiveWindow::KatalogDlaArchiwumClick);
    Pomoc->onClick.bind(this, &ArchiveWindow::PomocClick);
}

void ArchiveWindow::layOut(QLabel* archiveHeading, bool archiveOnLeft, const QList<QLabel*>& progressHeadings,
                           tz::forms::Button* action) {
    for (QWidget* list : std::initializer_list<QWidget*>{Dyski, Katalogi, Pliki, Filtr, DyskDlaArchiwum,
                                                         KatalogDlaArchiwum, PlikiArchiwum})
        list->setFixedWidth(kListWidth);
    for (QWidget* list : std::initializer_list<QWidget*>{Katalogi, KatalogDlaArchiwum})
        list->setFixedHeight(150);
    for (QWidget* list : std::initializer_list<QWidget*>{Pliki, PlikiArchiwum})
        list->setFixedHeight(120);
    // The free-space label ends the archive column and is matched to the filter's height, so both
    // columns end level.
    LabelIleMiejsca->setFixedHeight(Filtr->sizeHint().height());

    QVBoxLayout* program =
        column({LabelDysk_katalog_pliki, LabelDysk, Dyski, LabelKatalog, Katalogi, LabelPliki, Pliki, Filtr});
    QVBoxLayout* archive = column({archiveHeading, LabelDyskArchiwum, DyskDlaArchiwum, LabelFolderArchiwum,
                                   KatalogDlaArchiwum, LabelPlikiarchiwum, PlikiArchiwum, LabelIleMiejsca});
    auto* sides = new QHBoxLayout;
    sides->setSpacing(24);
    // archiveOnLeft only swaps which column goes first.
    sides->addLayout(archiveOnLeft ? archive : program);
    sides->addLayout(archiveOnLeft ? program : archive);

    auto* progress = new QGridLayout;
    progress->setColumnMinimumWidth(0, 150);
    progress->setColumnStretch(1, 1);
    progress->setColumnMinimumWidth(2, 90);
    // progressHeadings must hold at least four labels, one per row; at() on a shorter list is out
    // of range.
    progress->addWidget(progressHeadings.at(0), 0, 0);
    // The path captions span both the bar column and the percent column.
    progress->addWidget(LabelCoKopiuje, 0, 1, 1, 2);
    progress->addWidget(progressHeadings.at(1), 1, 0);
    progress->addWidget(LabelGdzieKopiuje, 1, 1, 1, 2);
    progress->addWidget(progressHeadings.at(2), 2, 0);
    progress->addWidget(ProgressBar1, 2, 1);
    progress->addWidget(LabelProcent, 2, 2);
    progress->addWidget(progressHeadings.at(3), 3, 0);
    progress->addWidget(ProgressBar2, 3, 1);
    progress->addWidget(LabelLicznik, 3, 2);
    auto* ends = new QHBoxLayout;
    ends->addWidget(Label0Procent);
    ends->addStretch();
    ends->addWidget(Label100Procent);
    // The 0 % and 100 % labels sit under the bar column, at its two ends.
    progress->addLayout(ends, 4, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (tz::forms::Button* button : {action, Pomoc, Wyjscie}) {
        button->setMinimumWidth(90);
        buttons->addWidget(button);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sides);
    layout->addWidget(m_banner);
    layout->addLayout(progress);
    layout->addLayout(buttons);
    // SetFixedSize gives the window exactly the layout's size hint and stops the user from
    // resizing it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The banner starts centred over the panel; each action moves it to its own place.
    LabelKomunikat->adjustSize();
    // For example, a hint of 600 and a label 200 wide puts the label at x 200.
    LabelKomunikat->move((layout->sizeHint().width() - LabelKomunikat->width()) / 2, 0);
}

void ArchiveWindow::DyskiChange(QObject*) {
    // A change of program drive moves the folder list; that folder change then rereads the files
    // through KatalogiChange.
    Katalogi->setDrive(Dyski->drive());
}

void ArchiveWindow::KatalogiChange(QObject*) {
    Pliki->setDirectory(Katalogi->directory());
}

void ArchiveWindow::DyskDlaArchiwumClick(QObject*) {
    try {
        // Rereading a drive with no medium raises IoError; the user is then asked to insert a
        // diskette, and the handler returns whatever the answer is.
        PlikiArchiwum->setDirectory(KatalogDlaArchiwum->directory());
    } catch (const tz::os::IoError&) {
        tz::forms::askYesNo(QStringLiteral("PROSZĘ WŁOŻYĆ DYSKIETKĘ "), QStringLiteral("KOPIUJEMY"));
    }
}

void ArchiveWindow::KatalogDlaArchiwumChange(QObject* Sender) {
    DyskDlaArchiwumClick(Sender);
}

void ArchiveWindow::KatalogDlaArchiwumClick(QObject* Sender) {
    DyskDlaArchiwumClick(Sender);
}

void ArchiveWindow::PomocClick(QObject*) {}

ArchivePaths ArchiveWindow::archivePaths() const {
    ArchivePaths s;
    // The program root is the drive letter of Dyski; the archive root is the first two characters
    // of the archive list's text, such as "d:".
    s.programRoot = QString(Dyski->drive()) + QStringLiteral(":\\");
    s.archiveRoot = DyskDlaArchiwum->currentText().left(2) + u'\\';
    // The letters are compared as they are, case included.
    s.sameDrive = s.programRoot.at(0) == s.archiveRoot.at(0);
    s.diskette = isDiskette(s.archiveRoot);
    s.dataFolder = s.programRoot + kArchiveDataFolder;
    // On the program drive the archive goes under Talz, for example "c:\Talz\Archiwum\"; on any
    // other drive it goes in "Archiwum\" at the root.
    if (s.sameDrive)
        s.archiveFolder = s.programRoot + QStringLiteral("Talz\\Archiwum\\");
    else
        s.archiveFolder = s.archiveRoot + QStringLiteral("Archiwum\\");
    s.archiveName = NazwaArchiwum(tz::os::today());
    // A copy goes into a dated subfolder, such as "d:\Archiwum\14_05_2003\"; a diskette takes the
    // files straight into its archive folder.
    s.copyFolder = s.diskette ? s.archiveFolder : s.archiveFolder + s.archiveName + u'\\';
    return s;
}

bool ArchiveWindow::archiveOnProgramDrive() {
    // Any std::exception from either step, not only an I/O error, gives false; the drive may
    // already have changed by then.
    try {
        DyskDlaArchiwum->setDrive(Dyski->drive());
        KatalogDlaArchiwum->setDirectory(QString(DyskDlaArchiwum->drive()) + QStringLiteral(":\\Talz"));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

tz::forms::Label* ArchiveWindow::boldHeading(const QString& text, QWidget* parent) {
    auto* heading = new tz::forms::Label(text, parent);
    heading->setFont(boldWindowFont());
    return heading;
}

void ArchiveWindow::clearProgress() {
    // Goes through setNow, so the emptied controls are painted before the next step runs.
    setNow(ProgressBar1, 0);
    setNow(ProgressBar2, 0);
    for (QLabel* caption : {LabelCoKopiuje, LabelGdzieKopiuje, LabelLicznik, LabelProcent})
        setNow(caption, QString());
}

void ArchiveWindow::showBanner(int left, const QString& text) {
    // The label is moved before the new text is set; adjustSize then fits its width to that text.
    LabelKomunikat->move(left, 0);
    LabelKomunikat->setText(text);
    LabelKomunikat->adjustSize();
    LabelKomunikat->show();
    // The whole banner is repainted, so a shorter text leaves no trace of the longer one before
    // it.
    m_banner->repaint();
}

void ArchiveWindow::hideBanner() {
    LabelKomunikat->hide();
    m_banner->repaint();
}

void ArchiveWindow::setNow(QLabel* label, const QString& text) {
    label->setText(text);
    label->repaint();
}

void ArchiveWindow::setNow(QProgressBar* bar, int percent) {
    bar->setValue(percent);
    bar->repaint();
}

void ArchiveWindow::lockButtons(QAbstractButton* action, bool blocked) {
    // blocked true disables all three buttons, and false enables them again; ButtonLock calls it
    // at both ends of a copy.
    for (QAbstractButton* button :
         {action, static_cast<QAbstractButton*>(Pomoc), static_cast<QAbstractButton*>(Wyjscie)})
        button->setEnabled(!blocked);
}

void ArchiveWindow::paintLists() {
    for (QListWidget* list :
         std::initializer_list<QListWidget*>{Katalogi, Pliki, KatalogDlaArchiwum, PlikiArchiwum}) {
        list->doItemsLayout();
        list->repaint();
    }
}

qint64 ArchiveWindow::selectedSize(const tz::forms::FileList& files) {
    qint64 total = 0;
    // Each selected file is measured at its path within the list's folder; nothing selected gives
    // 0.
    for (int i = 0; i < files.count(); ++i)
        if (files.isSelected(i))
            total += RozmiarPliku(tz::forms::inFolder(files.directory(), files.fileName(i)));
    return total;
}

bool ArchiveWindow::forEachArchivedFile(const tz::forms::FileList& files,
                                        const std::function<bool(const QString& name)>& take) {
    // count() and fileName(i) are read again on every pass, so a list that was reread during take
    // is followed as it now stands.
    for (int i = 0; i < files.count(); ++i) {
        const QString name = files.fileName(i);
        // Working files are skipped without calling take; the loop ends with true when the list
        // runs out, an empty list included.
        if (!isWorkingFile(name) && !take(name))
            return false;
    }
    return true;
}

void ArchiveWindow::selectAllFiles(tz::forms::FileList& files) {
    // The mask is set first, so the list holds every file before it is selected; multi-select must
    // be on for selectAll to select more than one.
    files.setMask(QStringLiteral("*.*"));
    files.setMultiSelect(true);
    files.selectAll();
    for (int i = 0; i < files.count(); ++i)
        if (isWorkingFile(files.fileName(i)))
            files.item(i)->setSelected(false);
}

void ArchiveWindow::showFailure(const std::exception_ptr& failure) {
    try {
        // Rethrowing the stored failure recovers its std::exception for the message; a failure of
        // any other type leaves this function.
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        tz::forms::showErrorDialog(tz::forms::errorText(error));
    }
}
