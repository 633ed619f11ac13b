// The Probability page of the configuration window: the dice probability
// grid drawn cell by cell, one text box moved over the cell being edited,
// the display modes, the unlock command, the dialog that computes dice
// thrown about an axis, and the page's "&File" and "&Options" menus.
#pragma once
#include <QImage>
#include <QWidget>

#include "config/ProbabilityGrid.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

class ProbabilityTab : public QWidget {
    Q_OBJECT
public:
    // `boxFilter` is the window's filter of numeric text boxes (key
    // filtering, select on focus, copy and paste); the page installs it
    // on its own boxes under its own handlers.
    ProbabilityTab(QWidget* page, QObject* boxFilter);

    QMenu* FileMenu() const { return fileMenu_; }
    QMenu* OptionsMenu() const { return optionsMenu_; }

    // Fits the grid to the page and fills the controls from the settings.
    void LoadSettings();
    // After the window's colours changed: labels, headers and cells again.
    void Recolor();

    void DrawProbabilityHeaders();
    void DrawProbabilityGrid();
    void DrawProbabilityCell(int column, int row);
    void LoadProbabilityEditor(int column, int row);
    // A press (button 1 left, 2 right) at (x, y) of the page.
    void PlaceProbabilityEditor(int button, double x, double y);
    // Presses the button 0 way on the cell's value area.
    void PlaceEditorOnCell(int column, int row);
    const ProbGridGeometry& Geometry() const { return geo_; }
    const QImage& GridImage() const { return grid_; }

    void mnuNew_Click();
    void mnuOpen_Click();
    void mnuSave_Click();
    void mnuSaveAs_Click();
    void mnuAxes_Click();
    void cmdAxisOK_Click();
    void cmdUnLock_Click();
    void optProbability_Click(int index);

    QCheckBox* chkUseSkewedProbability;
    QPushButton* cmdUnLock;
    QLabel *lblPrbFileName, *lblPercentageDice;
    QRadioButton* optProbability[4];
    QLineEdit *txtRollsOutOf, *txtPercent;
    QWidget *picAxisDie1, *picAxis, *picAxisDie2;
    QLineEdit *txtDie1SE, *txtDie2SE;
    QRadioButton *optDie1Axis[3], *optDie2Axis[3];
    QPushButton *cmdAxisOK, *cmdAxisCancel;
    QAction *mnuNew, *mnuOpen, *mnuSave, *mnuSaveAs, *mnuPrint, *mnuAxes;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildAxisPanels(QObject* boxFilter);
    QWidget* AxisDiePanel(const char* name, const char* caption, int x, QLineEdit*& box, QRadioButton* (&axes)[3],
                          QObject* boxFilter);
    void StoreTypedValue();
    void ToggleLock();
    bool EditorLocked() const;
    void TakeRollsOutOf();
    void SetFileLabel(const std::string& path);
    void ShowKind();

    QMenu *fileMenu_, *optionsMenu_;
    ProbGridGeometry geo_;
    QImage grid_;
    QLabel* notes_[2];
};
