#include "platform/AmountBoxes.h"

#include <QEvent>
#include <QLineEdit>
#include <QPointer>

#include "core/Messages.h"
#include "core/TextHelpers.h"
#include "platform/Text.h"

namespace {
// Set on a box while the user is told about its text: the focus the notice
// takes from the box brings no second notice.
constexpr const char* kTelling = "amountTelling";
}  // namespace

std::optional<Money> TypedAmount(const QLineEdit* box) {
    const std::string text = FromQt(box->text());
    if (!CommasGroupThousands(text)) return std::nullopt;
    return CurrencyConversionFunction(text);
}

bool AmountBoxAccepted(QLineEdit* box) {
    if (TypedAmount(box)) return true;
    if (box->property(kTelling).toBool()) return false;
    QPointer<QLineEdit> guard(box);
    box->setProperty(kTelling, true);
    AmountTextAccepted(FromQt(box->text()));
    if (!guard) return false;
    box->setProperty(kTelling, false);
    box->setFocus();
    box->selectAll();
    return false;
}

namespace {

// Keeps the text a box shows as the user comes into it, and puts it back
// when the user leaves the box with a text that is no amount.
class AmountOnLeaving final : public QObject {
public:
    AmountOnLeaving(QLineEdit* box, std::function<void(const QString&)> putBack)
        : QObject(box), box_(box), putBack_(std::move(putBack)), entered_(box->text()) {
        box->installEventFilter(this);
        connect(box, &QLineEdit::editingFinished, this, [this] { Left(); });
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::FocusIn && !box_->property(kTelling).toBool() && TypedAmount(box_))
            entered_ = box_->text();
        return false;
    }

private:
    void Left() {
        if (box_->property(kTelling).toBool() || AmountBoxAccepted(box_)) return;
        if (putBack_) putBack_(entered_);
        else box_->setText(entered_);
        box_->selectAll();
    }
    QLineEdit* box_;
    std::function<void(const QString&)> putBack_;
    QString entered_;
};

}  // namespace

void RefuseAmountOnLeaving(QLineEdit* box, std::function<void(const QString&)> putBack) {
    new AmountOnLeaving(box, std::move(putBack));
}
