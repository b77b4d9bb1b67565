#pragma once

class QTranslator;

// Qt's own texts (file dialog, message box buttons, an edit's context menu) in Dutch,
// whatever the system's language: the program speaks Dutch, so its standard parts do too.
// Installs Qt's Dutch translation from Qt's translations folder into the running
// application, which owns it. Answers the translator, or none when the file is missing (Qt
// then keeps its English texts).
QTranslator* InstallDutchQtTexts();
