// "Path": where the program and every file it has in use lie, one heading
// and one value a line, scrolled horizontally (the values only) and
// vertically (the whole list) by its two bars.
#pragma once
#include <QDialog>
#include <QImage>

class QScrollBar;
class QWidget;

class frmPath : public QDialog {
    Q_OBJECT
public:
    explicit frmPath(QWidget* table = nullptr);

    QWidget* picpath;
    QScrollBar* vsbPath;
    QScrollBar* hsbPath;

    // Redraws the list into picpath at the bars' positions.
    void DrawPicPath();

protected:
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QImage image_;  // the list as last drawn
};
