#pragma once

// Marks an English text of the plain core for the translators. The text stays what it is here;
// the windows show it through the translations, in the context named. The build's Linguist
// tools find the texts by this name (see i18n/CMakeLists.txt), so the core needs no Qt.
#define PARLIO_TRANSLATABLE(context, text) text
