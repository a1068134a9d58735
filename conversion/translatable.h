#pragma once

// Marks a text of the core that the windows show in the user's language. The core stays free of
// Qt and keeps the English text; Qt's lupdate is told to read this macro as QT_TRANSLATE_NOOP, so
// the text lands in the translation sources under its context, and the code that shows it looks
// it up there (QCoreApplication::translate(context, text)).
#define MENSURA_TRANSLATE_NOOP(context, text) text
