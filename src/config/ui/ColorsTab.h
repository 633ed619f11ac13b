// The Colors page of the configuration window: a colour for each of the
// 45 elements of the table and of the windows, picked from the palette,
// set with the red, green and blue bars or copied from another swatch; a
// texture for the felt, the rails and the floor; the spotlight; and the
// eight colour schemes of the page's "&Options" menu.
#pragma once
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>

#include "core/Types.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QRadioButton;
class QScrollBar;

class ColorsTab : public QWidget {
    Q_OBJECT
public:
    explicit ColorsTab(QWidget* page);
    QMenu* OptionsMenu() const { return optionsMenu_; }
    // Runs the window's re-colouring after a form background changed.
    std::function<void()> formResize;

    void LoadSettings();
    // When the tab is shown: the texture bar on the chosen element's texture.
    void Shown();
    void ShowRgbOfElement();
    void optTableColors_Click(int index);
    void SetColorOfElement(Color c);
    void ApplyScheme(int scheme);
    void picColorpal_MouseDown(int x, int y);
    void picColors_MouseDown(int x, int y);
    void picTextures_MouseDown();
    int ColorElement() const { return colorElement_; }
    // The page as last painted.
    const QImage& PageImage() const { return page_; }

    QRadioButton* optTableColors[45];
    QRadioButton* optSpotlight[4];
    QScrollBar* hsbColor[3];
    QScrollBar* hsbTextures;
    QLabel* lblRGB;
    QWidget *picColorpal, *picTextures;
    QAction* mnuScheme[8];

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    void BarChanged(int index, bool dragging);
    void ShowRgbText();
    void Refresh();
    void Render();
    void PaintTextureSample(QPainter& p, const QRect& area, int texture);
    int Mid(int i, int j) const;

    QMenu* optionsMenu_;
    QGroupBox* fraSpotlight_;
    QImage page_, palette_;
    int colorElement_ = 0;
    bool linkingColorBars_ = false;
    std::array<int, 3> barTags_{};
};
