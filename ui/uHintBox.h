#pragma once
// The hint an empty input box shows (its placeholder), fitted to the box:
// whole where the box has the room, else shortened by FitHint (uHintFit:
// "编号/名称/…") with the whole hint as the box's tip; fitted again
// whenever the box changes its width or font (a query row flowed to its
// page, a look-up box whose field menu changed the hint). Main thread only.

#include <QString>

class QLineEdit;

// Gives the box its hint, fitted now and whenever its width changes.
void SetFitHint(QLineEdit* zBox, const QString& zHint);
// The whole hint given by SetFitHint; else the placeholder as it stands.
QString HintOf(const QLineEdit* zBox);
// The pixels an empty box gives its hint, as the line edit draws it: its
// contents less the text margins, each action's button with its margin,
// and the line's own margins.
int HintRoom(const QLineEdit* zBox);
