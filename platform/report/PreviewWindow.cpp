/*
 * Shows a prepared report in a dialog with a tool row for zoom, paging, printing, saving and
 * loading, a scroll area that shows the current page as a pixmap, and a status line with a
 * progress bar and a page counter. Each page change, zoom change and resize (except at actual
 * size) renders the one shown page again through pageImage, at a scale chosen by the zoom mode.
 * showWorking updates the status line while pages are being built, and setReport hides the
 * progress and shows the first page. All paging goes through showPage, which clamps the index.
 */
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

    // The button ids are the Zoom values, so idClicked maps a click straight back to a mode.
    m_zoomGroup = new QButtonGroup(this);
    const std::pair<Zoom, QToolButton*> zooms[] = {
        {Zoom::WholePage, add("zoomWholePage", "Powiększenie", {}, "▣")},
        {Zoom::Actual, add("zoomActual", "Powiększenie do 100%", {}, "100%")},
        {Zoom::PageWidth, add("zoomPageWidth", "Powiększenie do strony", {}, "↔")},
    };
    for (const auto& [mode, button] : zooms) {
        button->setCheckable(true);
        m_zoomGroup->addButton(button, int(mode));
    }
    // Checks the button for the starting mode, which is page width.
    m_zoomGroup->button(int(m_zoom))->setChecked(true);
    connect(m_zoomGroup, &QButtonGroup::idClicked, this, [this](int id) { setZoom(Zoom(id)); });
    toolbar->addSpacing(8);

    connect(add("firstPage", "Pierwsza strona", standard(QStyle::SP_MediaSkipBackward), "|<"),
            &QToolButton::clicked, this, [this] { showPage(0); });
    // Previous and next may ask for an index out of range; showPage clamps it.
    connect(add("previousPage", "Poprzednia strona", standard(QStyle::SP_MediaSeekBackward), "<"),
            &QToolButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(add("nextPage", "Następna strona", standard(QStyle::SP_MediaSeekForward), ">"),
            &QToolButton::clicked, this, [this] { showPage(m_page + 1); });
    connect(add("lastPage", "Ostatnia strona", standard(QStyle::SP_MediaSkipForward), ">|"),
            &QToolButton::clicked, this, [this] { showPage(m_report.pageCount() - 1); });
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
    // Not being the auto-default button means Enter does not close the preview.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    toolbar->addWidget(close);
    toolbar->addStretch();

    m_pageView = new QLabel;
    m_pageView->setAlignment(Qt::AlignCenter);
    m_scroll = new QScrollArea;
    m_scroll->setWidget(m_pageView);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);

    m_progress = new QProgressBar;
    // A range of 0 to 0 shows a busy indicator instead of a percentage.
    m_progress->setRange(0, 0);
    m_progress->setMaximumWidth(150);
    m_progress->hide();
    m_counter = new QLabel(reportText(ReportText::Working));
    m_counter->setObjectName("pageCounter");
    // The counter is sized for the widest counter text, so the status line does not shift as the
    // text changes.
    m_counter->setMinimumWidth(
        m_counter->fontMetrics().horizontalAdvance(reportText(ReportText::WidestCounter)) + 8);
    auto* status = new QStatusBar;
    status->setSizeGripEnabled(false);
    status->addWidget(m_progress);
    status->addPermanentWidget(m_counter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_scroll, 1);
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
    // A total of -1 becomes 0, which gives the busy indicator.
    m_progress->setRange(0, std::max(0, rowsTotal));
    m_progress->setValue(rowsDone);
    m_progress->show();
    m_counter->setText(reportText(ReportText::Working));
    // Pages are built outside the event loop; paint the status line directly.
    m_progress->repaint();
    m_counter->repaint();
}

void PreviewWindow::setReport(PreparedReport report) {
    m_report = std::move(report);
    m_progress->hide();
    m_page = 0;
    showPage(0);
    // Scrolls to the top even when the page stays 0, which showPage alone would not do.
    m_scroll->verticalScrollBar()->setValue(0);
}

void PreviewWindow::showPage(int index) {
    const int shown = m_page;
    // The index is clamped to the report's pages; with no pages it is 0 and the counter gets 0 for
    // both numbers.
    m_page = std::clamp(index, 0, std::max(0, m_report.pageCount() - 1));
    m_counter->setText(reportText(ReportText::PageOfPages)
                           .arg(m_report.pageCount() ? m_page + 1 : 0)
                           .arg(m_report.pageCount()));
    render();
    // The scroll resets only when the page actually changes, so paging past either end keeps the
    // position.
    if (m_page != shown)
        m_scroll->verticalScrollBar()->setValue(0);
}

void PreviewWindow::setZoom(Zoom zoom) {
    m_zoom = zoom;
    // Checking the button here keeps the group in step when setZoom is called from code rather
    // than by a click.
    m_zoomGroup->button(int(zoom))->setChecked(true);
    render();
}

double PreviewWindow::pixelsPerMm() const {
    const QSizeF paper = m_report.paperSize;
    // 16 pixels are kept free around the page; for example, a viewport 555 wide on 210 mm paper
    // gives 539 / 210, about 2.57 pixels per millimetre.
    const QSize view = m_scroll->viewport()->size() - QSize(16, 16);
    switch (m_zoom) {
    case Zoom::WholePage:
        return std::min(view.width() / paper.width(), view.height() / paper.height());
    case Zoom::Actual:
        // Shows the page at screen size: at 96 dpi that is about 3.78 pixels per millimetre.
        return logicalDpiX() / 25.4;
    case Zoom::PageWidth:
        break;
    }
    return view.width() / paper.width();
}

void PreviewWindow::render() {
    if (m_report.pages.empty()) {
        m_pageView->clear();
        m_pageView->resize(0, 0);
        return;
    }
    // The scale is at least 0.5 pixels per millimetre, so a tiny or hidden viewport still gives a
    // usable image.
    const double scale = std::max(0.5, pixelsPerMm());
    m_pageView->setPixmap(QPixmap::fromImage(pageImage(m_report, m_page, scale)));
    // The label takes the pixmap's size, so the scroll area can scroll over the whole page.
    m_pageView->resize(m_pageView->pixmap().size());
}

void PreviewWindow::printPages() {
    // The result is not used, because a cancelled dialog and an empty report both simply return.
    printWithDialog(m_report, this);
}

void PreviewWindow::saveTo(const QString& path) {
    // save throws when the file cannot be written, so callers of saveTo must catch.
    m_report.save(path);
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
    // Adds .tzr only when the chosen name has no extension.
    if (QFileInfo(path).suffix().isEmpty())
        path += ".tzr";
    try {
        // A failure shows an error box, and the preview keeps its current report.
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
        // load throws before setReport runs, so a failed load leaves the current report shown.
        loadFrom(path);
    } catch (const std::exception& e) {
        tz::forms::showErrorBox(tz::forms::errorText(e));
    }
}

void PreviewWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_PageDown:
        showPage(m_page + 1);
        return;
    case Qt::Key_PageUp:
        showPage(m_page - 1);
        return;
    case Qt::Key_Home:
        showPage(0);
        return;
    case Qt::Key_End:
        showPage(m_report.pageCount() - 1);
        return;
    default:
        // Other keys get the dialog's usual handling.
        QDialog::keyPressEvent(event);
    }
}

void PreviewWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Actual size does not depend on the viewport, so resizing needs no new image at that zoom.
    if (m_zoom != Zoom::Actual)
        render();
}

} // namespace tz::report
