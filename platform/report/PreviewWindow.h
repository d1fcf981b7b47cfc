#pragma once

#include "platform/report/PreparedReport.h"

#include <QDialog>

class QButtonGroup;
class QLabel;
class QProgressBar;
class QScrollArea;
class QToolButton;

namespace tz::report {

// The window every report is previewed in: zoom, paging, printing, saving and loading prepared reports.
class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    enum class Zoom { WholePage, Actual, PageWidth };

    explicit PreviewWindow(QWidget* parent = nullptr);

    // The status line while the pages are being built; a total of -1 is not known.
    void showWorking(int rowsDone, int rowsTotal);
    void setReport(PreparedReport report);
    const PreparedReport& report() const { return m_report; }

    int currentPage() const { return m_page; }
    void showPage(int index);
    Zoom zoom() const { return m_zoom; }
    void setZoom(Zoom zoom);

    // Without a dialog, for callers that chose the file already.
    void saveTo(const QString& path);
    void loadFrom(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QToolButton* addButton(const QString& name, const QString& hint, const QIcon& icon, const QString& text);
    double pixelsPerMm() const;
    void render();
    void printPages();
    void save();
    void load();

    PreparedReport m_report;
    int m_page = 0;
    Zoom m_zoom = Zoom::PageWidth;
    QButtonGroup* m_zoomGroup;
    QScrollArea* m_scroll;
    QLabel* m_pageView;
    QProgressBar* m_progress;
    QLabel* m_counter;
};

} // namespace tz::report
