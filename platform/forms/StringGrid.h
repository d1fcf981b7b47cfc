#pragma once

#include <QTableWidget>

namespace tz::forms {

// A grid of texts addressed by column and row; the first rows can be fixed (titles).
class StringGrid : public QTableWidget {
    Q_OBJECT
public:
    StringGrid(int columns, int rows, int fixedRows, QWidget* parent = nullptr);

    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString& text);
    void setColumnWidths(const QList<int>& widths);
    void setRowHeights(int height);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_fixedRows;
};

} // namespace tz::forms
