// Texts that Qt itself shows in this program's windows: the buttons of message boxes and the
// context menus of text boxes. Qt ships no Hindi catalogue, so the program's own carries them.
// This file is read by lupdate only; it is not compiled.

QT_TRANSLATE_NOOP("QPlatformTheme", "OK")
QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes")
QT_TRANSLATE_NOOP("QPlatformTheme", "&No")
QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel")
QT_TRANSLATE_NOOP("QPlatformTheme", "Close")
QT_TRANSLATE_NOOP("QGnomeTheme", "&OK")
QT_TRANSLATE_NOOP("QGnomeTheme", "&Cancel")
QT_TRANSLATE_NOOP("QGnomeTheme", "&Close")

QT_TRANSLATE_NOOP("QLineEdit", "&Undo")
QT_TRANSLATE_NOOP("QLineEdit", "&Redo")
QT_TRANSLATE_NOOP("QLineEdit", "Cu&t")
QT_TRANSLATE_NOOP("QLineEdit", "&Copy")
QT_TRANSLATE_NOOP("QLineEdit", "&Paste")
QT_TRANSLATE_NOOP("QLineEdit", "Delete")
QT_TRANSLATE_NOOP("QLineEdit", "Select All")

QT_TRANSLATE_NOOP("QWidgetTextControl", "&Undo")
QT_TRANSLATE_NOOP("QWidgetTextControl", "&Redo")
QT_TRANSLATE_NOOP("QWidgetTextControl", "Cu&t")
QT_TRANSLATE_NOOP("QWidgetTextControl", "&Copy")
QT_TRANSLATE_NOOP("QWidgetTextControl", "Copy &Link Location")
QT_TRANSLATE_NOOP("QWidgetTextControl", "&Paste")
QT_TRANSLATE_NOOP("QWidgetTextControl", "Delete")
QT_TRANSLATE_NOOP("QWidgetTextControl", "Select All")

// What screen readers say of the actions of controls.
QT_TRANSLATE_NOOP("QAccessibleActionInterface", "Press")
QT_TRANSLATE_NOOP("QAccessibleActionInterface", "SetFocus")
QT_TRANSLATE_NOOP("QAccessibleActionInterface", "ShowMenu")
QT_TRANSLATE_NOOP("QAccessibleActionInterface", "Toggle")
QT_TRANSLATE_NOOP("QAccessibleActionInterface", "Triggers the action")
QT_TRANSLATE_NOOP("QAccessibleActionInterface", "Sets the focus")
QT_TRANSLATE_NOOP("QAccessibleActionInterface", "Shows the menu")
QT_TRANSLATE_NOOP("QAccessibleActionInterface", "Toggles the state")
