#include "platform/report/PreviewWindow.h"

#include "platform/forms/EmptyCaption.h"
#include "platform/forms/ErrorText.h"
#include "platform/forms/Messages.h"
#include "platform/report/PageRenderer.h"
#include "platform/report/ReportTexts.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>

namespace tz::report {

PreviewWindow::PreviewWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString());
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    resize(571, 472);

    auto* toolbar = new QHBoxLayout;
    toolbar->setSpacing(2);
    auto* bar = new QWidget;
    bar->setLayout(toolbar);
    // A button shows its icon, or its text where the style or the icon theme has none.
    const auto add = [&](const QString& name, const QString& hint, const QIcon& icon, const QString& text) {
        QToolButton* button = addButton(name, hint, icon, text);
        toolbar->addWidget(button);
        return button;
    };
    const auto standard = [this](QStyle::StandardPixmap pixmap) { return style()->standardIcon(pixmap); };

    zoomGroup_ = new QButtonGroup(this);
    const std::pair<Zoom, QToolButton*> zooms[] = {
        {Zoom::WholePage, add("zoomWholePage", "Powiększenie", {}, "▣")},
        {Zoom::Actual, add("zoomActual", "Powiększenie do 100%", {}, "100%")},
        {Zoom::PageWidth, add("zoomPageWidth", "Powiększenie do strony", {}, "↔")},
    };
    for (const auto& [mode, button] : zooms) {
        button->setCheckable(true);
        zoomGroup_->addButton(button, int(mode));
    }
    zoomGroup_->button(int(zoom_))->setChecked(true);
    connect(zoomGroup_, &QButtonGroup::idClicked, this, [this](int id) { setZoom(Zoom(id)); });
    toolbar->addSpacing(8);

    connect(add("firstPage", "Pierwsza strona", standard(QStyle::SP_MediaSkipBackward), "|<"),
            &QToolButton::clicked, this, [this] { showPage(0); });
    connect(add("previousPage", "Poprzednia strona", standard(QStyle::SP_MediaSeekBackward), "<"),
            &QToolButton::clicked, this, [this] { showPage(page_ - 1); });
    connect(add("nextPage", "Następna strona", standard(QStyle::SP_MediaSeekForward), ">"),
            &QToolButton::clicked, this, [this] { showPage(page_ + 1); });
    connect(add("lastPage", "Ostatnia strona", standard(QStyle::SP_MediaSkipForward), ">|"),
            &QToolButton::clicked, this, [this] { showPage(report_.pageCount() - 1); });
    toolbar->addSpacing(8);

    // Printer choice happens in the print dialog only.
    add("printerSetup", "Ustawienie drukarki", QIcon::fromTheme("document-properties"), "Drukarka")->hide();
    connect(add("print", "Drukuj", QIcon::fromTheme("document-print"), "Drukuj"), &QToolButton::clicked, this,
            &PreviewWindow::printPages);
    connect(add("save", "Zapisz", standard(QStyle::SP_DialogSaveButton), "Zapisz"), &QToolButton::clicked,
            this, &PreviewWindow::save);
    connect(add("load", "Pobierz", standard(QStyle::SP_DialogOpenButton), "Pobierz"), &QToolButton::clicked,
            this, &PreviewWindow::load);
    toolbar->addSpacing(8);

    auto* close = new QPushButton("&Zamknij");
    close->setObjectName("close");
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    toolbar->addWidget(close);
    toolbar->addStretch();

    pageView_ = new QLabel;
    pageView_->setAlignment(Qt::AlignCenter);
    scroll_ = new QScrollArea;
    scroll_->setWidget(pageView_);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setBackgroundRole(QPalette::Dark);

    progress_ = new QProgressBar;
    progress_->setRange(0, 0);
    progress_->setMaximumWidth(150);
    progress_->hide();
    counter_ = new QLabel(reportText(ReportText::Working));
    counter_->setObjectName("pageCounter");
    counter_->setMinimumWidth(
        counter_->fontMetrics().horizontalAdvance(reportText(ReportText::WidestCounter)) + 8);
    auto* status = new QStatusBar;
    status->setSizeGripEnabled(false);
    status->addWidget(progress_);
    status->addPermanentWidget(counter_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(scroll_, 1);
    layout->addWidget(status);
}

// The caption stays empty on screen too.
void PreviewWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    tz::forms::showEmptyCaption(*this);
}

QToolButton* PreviewWindow::addButton(const QString& name, const QString& hint, const QIcon& icon,
                                      const QString& text) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    if (icon.isNull())
        button->setText(text);
    else
        button->setIcon(icon);
    return button;
}

void PreviewWindow::showWorking(int rowsDone, int rowsTotal) {
    progress_->setRange(0, std::max(0, rowsTotal));
    progress_->setValue(rowsDone);
    progress_->show();
    counter_->setText(reportText(ReportText::Working));
    // Pages are built outside the event loop; paint the status line directly.
    progress_->repaint();
    counter_->repaint();
}

void PreviewWindow::setReport(PreparedReport report) {
    report_ = std::move(report);
    progress_->hide();
    page_ = 0;
    showPage(0);
    scroll_->verticalScrollBar()->setValue(0);
}

void PreviewWindow::showPage(int index) {
    const int shown = page_;
    page_ = std::clamp(index, 0, std::max(0, report_.pageCount() - 1));
    counter_->setText(reportText(ReportText::PageOfPages)
                          .arg(report_.pageCount() ? page_ + 1 : 0)
                          .arg(report_.pageCount()));
    render();
    if (page_ != shown)
        scroll_->verticalScrollBar()->setValue(0);
}

void PreviewWindow::setZoom(Zoom zoom) {
    zoom_ = zoom;
    zoomGroup_->button(int(zoom))->setChecked(true);
    render();
}

double PreviewWindow::pixelsPerMm() const {
    const QSizeF paper = report_.paperSize;
    const QSize view = scroll_->viewport()->size() - QSize(16, 16);
    switch (zoom_) {
    case Zoom::WholePage:
        return std::min(view.width() / paper.width(), view.height() / paper.height());
    case Zoom::Actual:
        return logicalDpiX() / 25.4;
    case Zoom::PageWidth:
        break;
    }
    return view.width() / paper.width();
}

void PreviewWindow::render() {
    if (report_.pages.empty()) {
        pageView_->clear();
        pageView_->resize(0, 0);
        return;
    }
    const double scale = std::max(0.5, pixelsPerMm());
    pageView_->setPixmap(QPixmap::fromImage(pageImage(report_, page_, scale)));
    pageView_->resize(pageView_->pixmap().size());
}

void PreviewWindow::printPages() {
    printWithDialog(report_, this);
}

void PreviewWindow::saveTo(const QString& path) {
    report_.save(path);
}

void PreviewWindow::loadFrom(const QString& path) {
    setReport(PreparedReport::load(path));
}

void PreviewWindow::save() {
    QString path = QFileDialog::getSaveFileName(this, reportText(ReportText::SaveCaption), {},
                                                reportText(ReportText::FileFilter), nullptr,
                                                QFileDialog::DontUseNativeDialog);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += ".tzr";
    try {
        saveTo(path);
    } catch (const std::exception& e) {
        tz::forms::showErrorBox(tz::forms::errorText(e));
    }
}

void PreviewWindow::load() {
    const QString path = QFileDialog::getOpenFileName(this, reportText(ReportText::LoadCaption), {},
                                                      reportText(ReportText::FileFilter), nullptr,
                                                      QFileDialog::DontUseNativeDialog);
    if (path.isEmpty())
        return;
    try {
        loadFrom(path);
    } catch (const std::exception& e) {
        tz::forms::showErrorBox(tz::forms::errorText(e));
    }
}

void PreviewWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_PageDown:
        showPage(page_ + 1);
        return;
    case Qt::Key_PageUp:
        showPage(page_ - 1);
        return;
    case Qt::Key_Home:
        showPage(0);
        return;
    case Qt::Key_End:
        showPage(report_.pageCount() - 1);
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void PreviewWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (zoom_ != Zoom::Actual)
        render();
}

} // namespace tz::report
