// The colour palette window: edits one colour set of the roll screens at a
// time (ColorPaletteClient) from the palette picture, three colour bars or
// another group's swatch. Every change applies at once; "&OK" only closes.
#pragma once
#include <QDialog>
#include <QImage>
#include <array>

#include "core/Types.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

class frmColorPal : public QDialog {
    Q_OBJECT
public:
    frmColorPal(int client, QWidget* owner);

    void ApplyColor();
    void ShowGroupColor();
    void optColor_Click(int index);
    void picColorpal_MouseDown(int x, int y);
    void Form_MouseDown(int x, int y);
    void cmdLoadDefaults_Click();
    const std::array<Color, 6>& GroupColors() const { return groupColors_; }
    int SelectedGroup() const { return selectedGroup_; }

    QWidget *picColorpal, *picColorSelect;
    QLabel* lblRGB;
    QScrollBar* hsbColor[3];
    QRadioButton* optColor[7];
    QPushButton *cmdLoadDefaults, *cmdOK;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    void BarChanged(int index);
    void TakeColor(Color c);
    void SetSample(Color c);
    QRect Swatch(int group) const;

    int client_;
    std::array<Color, 6> groupColors_{};
    int selectedGroup_ = 0;
    bool linkingColorBars_ = false;
    std::array<int, 3> barTags_{};
    QImage palette_;
    Color sample_ = 0;
};

// Opens the window modally over `owner` for colour set `client` (1 the roll
// pad's buttons, 2 the roll buttons, 3 the Roll Totals bars, 4 its background).
void ShowColorPalette(int client, QWidget* owner);
