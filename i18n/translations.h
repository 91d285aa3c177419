#pragma once

// The program's translations: compiled into it, installed at start for the user's language, and
// looked up by the windows.

#include <QString>
#include <string>
#include <string_view>

class QCoreApplication;

namespace parlio {

// Installs the program's own translations and Qt's (the standard buttons, the file dialog) for a
// language of kTranslatedLanguages; English needs none. Returns whether the program's own were
// found. Qt's come from the system's Qt translations folder, and their absence changes nothing
// else.
bool InstallTranslations(QCoreApplication& app, std::string_view language);

// The program's compiled translation for a language, as a resource path (":/i18n/parlio_de.qm").
QString TranslationResource(std::string_view language);

// A text of the program in the user's language. `english` is a text marked for the translators
// (a literal, so it ends in a NUL); with no translation installed it comes back unchanged.
QString Translated(const char* context, std::string_view english);

// The same in UTF-8, for the plain core (the drawn menu's labels).
std::string TranslatedUtf8(const char* context, const char* english);

}  // namespace parlio
