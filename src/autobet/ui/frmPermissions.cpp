/*
 * Fills the modal dialog in which the user grants eight seats three kinds of permission. The
 * constructor builds the labels and check boxes once and ties each box to its seat's entry in
 * g.autobet, then Form_Load brings in names and stored flags. A click writes straight into that
 * shared state and marks the game modified, so there is no accept or cancel step and nothing to
 * read back after the window closes.
 */
#include "autobet/ui/frmPermissions.h"

#include <QCheckBox>
#include <QPainter>

#include "state/Globals.h"
#include "platform/QtSurface.h"
#include "platform/Text.h"
#include "platform/WindowHelpers.h"
#include "stats/ui/StatsWidgets.h"

namespace {

// Design places in twips.
constexpr double kFormWidth = 7932, kFormHeight = 4644, kTitleTop = 360, kTitleHeight = 945;
constexpr double kRowStep = 360, kPlayerTop = 1500, kCheckTop = 1440, kCheckSize = 375;
// The check boxes start 60 twips above the names so that both share a centre line: 1440 + 375 / 2
// and 1500 + 255 / 2 both give 1627.5.
constexpr double kPlayerLeft = 480, kPlayerWidth = 1935, kPlayerHeight = 255, kTitleWidth = 1335;
constexpr double kColumnLeft[3] = {2760, 4440, 6120};  // sessions, files, others
constexpr double kCheckLeft[3] = {3360, 5040, 6720};

Flag Checked(const QCheckBox* box) { return box->isChecked() ? kOn : kOff; }

}  // namespace

frmPermissions::frmPermissions(QWidget* owner) : QDialog(owner) {
    setObjectName("frmPermissions");
    setWindowTitle("Auto-Bet Permissions");
    // CustomizeWindowHint drops the default title bar buttons, so only the hints named here apply.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    const Color back = g.table.TableColors[43], black = RGB(0, 0, 0);
    lblTitle[3] = MakeLabel(this, "Player", kPlayerLeft, kTitleTop, kPlayerWidth, kTitleHeight, back, black, true, 8.4, false);
    const char* titles[3] = {"Allowed to start new sessions", "Allowed to activate probability and roll files",
                             "Allowed to perform actions for other players"};
    // Maps a column on screen to its lblTitle index. The second and third columns are swapped: the
    // files title goes to lblTitle[2] and the one about other players to lblTitle[1].
    const int titleIndex[3] = {0, 2, 1};
    for (int c = 0; c < 3; ++c) {
        QLabel* l = MakeLabel(this, titles[c], kColumnLeft[c], kTitleTop, kTitleWidth, kTitleHeight, back, black, true,
                              8.4, false);
        l->setWordWrap(true);
        lblTitle[size_t(titleIndex[c])] = l;
    }
    for (int i = 1; i <= 8; ++i) {
        const double row = kRowStep * (i - 1);
        lblPlayer[size_t(i)] = MakeLabel(this, "", kPlayerLeft, kPlayerTop + row, kPlayerWidth, kPlayerHeight, back, black);
        std::array<QCheckBox*, 9>* columns[3] = {&chkAllowReset, &chkAllowActProb, &chkAllowAct4Others};
        PerSeat<int32_t>* flags[3] = {&g.autobet.AllowReset, &g.autobet.AllowActivateFiles, &g.autobet.AllowActForOthers};
        for (int c = 0; c < 3; ++c) {
            auto* box = new QCheckBox(this);
            box->setObjectName(QString("chk%1_%2").arg(c).arg(i));
            box->setGeometry(Px(kCheckLeft[c]), Px(kCheckTop + row), Px(kCheckSize), Px(kCheckSize));
            (*columns[c])[size_t(i)] = box;
            // The click handler outlives this loop, so it captures a copy of the pointer into
            // g.autobet, not a reference to the local array.
            PerSeat<int32_t>* flag = flags[c];
            // clicked is emitted for the user's action but not for setChecked, so Form_Load can
            // fill the boxes without writing flags or marking the game modified.
            connect(box, &QCheckBox::clicked, this, [box, flag, i] {
                (*flag)[size_t(i)] = Checked(box);
                g.files.GameModified = kOn;
            });
        }
    }
    setFixedSize(Px(kFormWidth), Px(kFormHeight));  // the designed inner size
    Form_Load();
}

void frmPermissions::Form_Load() {
    if (parentWidget()) FitFormToWorkArea(this, 2, parentWidget());
    const auto& a = g.autobet;
    for (int i = 1; i <= 8; ++i) {
        const std::string& name = g.players.PlayerNames[size_t(i)];
        // An empty name means an empty seat.
        const bool seated = !name.empty();
        lblPlayer[size_t(i)]->setText(ToQt(name));
        const std::pair<QCheckBox*, int32_t> boxes[3] = {{chkAllowReset[size_t(i)], a.AllowReset[size_t(i)]},
                                                         {chkAllowActProb[size_t(i)], a.AllowActivateFiles[size_t(i)]},
                                                         {chkAllowAct4Others[size_t(i)], a.AllowActForOthers[size_t(i)]}};
        for (const auto& [box, flag] : boxes) {
            // An empty seat shows unchecked and disabled boxes whatever its stored flag is. The
            // flag itself stays untouched, so a flag of 1 shows again once the seat has a name and
            // the window is reopened.
            box->setChecked(seated && flag != 0);
            box->setEnabled(seated);
        }
    }
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(g.table.TableColors[43]));
    setPalette(pal);
    setAutoFillBackground(true);
}

void frmPermissions::paintEvent(QPaintEvent*) {
    QPainter p(this);
    DrawFormBorder(p, width(), height());
}

void ShowPermissionsWindow(QWidget* owner) {
    frmPermissions window(owner);
    // Blocks until the dialog is closed, which is why the window can live on the stack.
    window.exec();
}
