// What every box a user types money into does with a text that is no
// amount ("2,5", "1,23": a "," anywhere but between groups of three digits
// of the whole part). Such a text is never read as another amount: the box
// stores nothing while it stands, and where the box is read the user is
// told how amounts are typed (AmountTextAccepted) and the box takes the
// focus with its text selected, to be typed again.
#pragma once
#include <QString>
#include <functional>
#include <optional>

#include "core/Money.h"

class QLineEdit;

// The amount typed into `box`; nothing while its text is no amount, so that
// a box read as it is typed keeps the amount it had.
std::optional<Money> TypedAmount(const QLineEdit* box);

// True when `box`'s text may be read as an amount. Otherwise the user is
// told, the box takes the focus with its text selected, and false.
bool AmountBoxAccepted(QLineEdit* box);

// For a box whose amount takes effect as it is typed: when the user leaves
// it (Enter, or the focus elsewhere) with a text that is no amount, the user
// is told and the amount the box showed as the user came into it is put
// back, `putBack` (by default the box's text is set to it).
void RefuseAmountOnLeaving(QLineEdit* box, std::function<void(const QString&)> putBack = {});
