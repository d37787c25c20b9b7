#pragma once
// Mnemonics for a window's menus: every menu of the bar and every item of
// each menu (submenus too) gets a letter of its own, marked with "&" in its
// caption, so that Alt and the letter open a menu and the letter chooses an
// item. A caption that marks its own letter keeps it. The letters follow
// the captions in any language: the first letter of a word that is still
// free, else any free letter or digit. An item whose caption changes (Undo
// naming its step) gets its letter again at once; the others keep theirs.

#include <QString>

class QMenuBar;

namespace MenuMnemonics {

// Keeps the bar's menus and their items marked from now on.
void Keep(QMenuBar* bar);

// A caption as it reads: its "&" markers taken out ("&&" is a plain "&").
QString Plain(const QString& caption);

}  // namespace MenuMnemonics
