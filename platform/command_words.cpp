#include "platform/command_words.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace parlio {
namespace {

// Bytes above 127 travel as characters of a private-use block, which is no blank and no quote,
// so that Qt's rule sees exactly the blanks and quotes of the line and each byte comes back.
constexpr char16_t kByteBlock = 0xE000;

QString Carrier(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text += QChar(b < 0x80 ? char16_t{b} : static_cast<char16_t>(kByteBlock + b));
    }
    return text;
}

std::string Bytes(const QString& carrier) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(carrier.size()));
    for (QChar ch : carrier) {
        const char16_t u = ch.unicode();
        bytes += static_cast<char>(u >= kByteBlock ? u - kByteBlock : u);
    }
    return bytes;
}

}  // namespace

std::vector<std::string> SplitCommandWords(std::string_view command) {
    std::vector<std::string> words;
    for (const QString& word : QProcess::splitCommand(Carrier(command)))
        words.push_back(Bytes(word));
    return words;
}

}  // namespace parlio
