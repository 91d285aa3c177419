/*
 * Maps a language code to the program's compiled translation resource and installs it on the
 * application, together with Qt's own translations for that language. The lookups then pass marked
 * English texts through QCoreApplication::translate, as a QString or as UTF-8.
 */
#include "i18n/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace parlio {

namespace {

// Each byte of the view becomes one character.
QString Latin(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Example: "de" gives ":/i18n/parlio_de.qm".
QString TranslationResource(std::string_view language) {
    return QStringLiteral(":/i18n/parlio_") + Latin(language) + QStringLiteral(".qm");
}

bool InstallTranslations(QCoreApplication& app, std::string_view language) {
    // An empty code and English install nothing and report false, the same as a missing
    // translation.
    if (language.empty() || language == "en") {
        return false;
    }
    // Qt's own first: a text found in both is then taken from the program's, installed last.
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + Latin(language),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    } else {
        // A translator that failed to load is deleted rather than left parented to the
        // application.
        delete qt;
    }
    auto* own = new QTranslator(&app);
    if (!own->load(TranslationResource(language))) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    return true;
}

QString Translated(const char* context, std::string_view english) {
    // data() is passed as a C string, so the view must end at a NUL, as a literal does.
    return QCoreApplication::translate(context, english.data());
}

std::string TranslatedUtf8(const char* context, const char* english) {
    return QCoreApplication::translate(context, english).toStdString();
}

}  // namespace parlio
