// The Russian translation: every text the sources mark for translation (as
// lupdate reads them now, not only as the file last saw them) has a finished
// Russian text, and a translation keeps its source's placeholders.

#include "support/sourcedir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <vector>

namespace {

QString RussianFile()
{
    return TestSupport::SourceDir() + QStringLiteral("/src/app/translations/surgery_rus.ts");
}

struct Message
{
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

std::vector<Message> ReadMessages(const QString& path)
{
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message();
            message.context = context;
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QStringRef type = xml.attributes().value(QStringLiteral("type"));
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            message.finished = type.isEmpty() && !message.translation.isEmpty();
            messages.push_back(message);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// A text a user reads as words: two Latin letters in a row and no Cyrillic.
bool NeedsRussian(const QString& source)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return word.match(source).hasMatch() && !cyrillic.match(source).hasMatch();
}

// A finished translation that only copies an English phrase (a name or a key
// is one word and may stay as it is; file patterns like "(*.stl)" do not count).
bool LeftInEnglish(const QString& source, const QString& translation)
{
    static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.[^)]*\\)"));
    static const QRegularExpression phrase(QStringLiteral("[a-z]{3,}.*\\s|\\s.*[a-z]{3,}"));
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    QString words = source;
    words.remove(pattern);
    return phrase.match(words.trimmed()).hasMatch() && !cyrillic.match(translation).hasMatch();
}

// The Russian file brought up to date with the sources in a copy, so that a
// text added to the code without its Russian shows as unfinished.
QString RefreshedCopy(QTemporaryDir& folder)
{
    const QString copy = folder.filePath(QStringLiteral("surgery_rus.ts"));
    if (!QFile::copy(RussianFile(), copy))
        return QString();
#ifdef MIROVA_LUPDATE
    QProcess lupdate;
    lupdate.start(QStringLiteral(MIROVA_LUPDATE),
                  {QStringLiteral("-no-obsolete"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-I"), TestSupport::SourceDir() + QStringLiteral("/src"), TestSupport::SourceDir() + QStringLiteral("/src"),
                   QStringLiteral("-ts"), copy});
    if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0)
        return QString();
#endif
    return copy;
}

TEST(TranslationsTest, EveryMarkedTextHasItsRussian)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString refreshed = RefreshedCopy(folder);
    ASSERT_FALSE(refreshed.isEmpty());
    const std::vector<Message> messages = ReadMessages(refreshed);
    ASSERT_GT(messages.size(), 1500u);
    QStringList missing;
    int marked = 0;
    for (const Message& m : messages) {
        if (!NeedsRussian(m.source))
            continue;
        ++marked;
        if (!m.finished || LeftInEnglish(m.source, m.translation))
            missing << m.context + QStringLiteral(": ") + m.source;
    }
    EXPECT_GT(marked, 1500);
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << " texts without their Russian, such as:\n"
                                   << missing.mid(0, 25).join(QLatin1Char('\n')).toStdString();
}

TEST(TranslationsTest, ATranslationKeepsItsPlaceholders)
{
    static const QRegularExpression placeholder(QStringLiteral("%(?:n|L?[1-9])"));
    const auto placeholders = [](const QString& text) {
        QStringList found;
        QRegularExpressionMatchIterator it = placeholder.globalMatch(text);
        while (it.hasNext())
            found << it.next().captured(0);
        found.sort();
        return found;
    };
    const std::vector<Message> messages = ReadMessages(RussianFile());
    ASSERT_FALSE(messages.empty());
    for (const Message& m : messages) {
        if (m.finished) {
            EXPECT_EQ(placeholders(m.source), placeholders(m.translation))
                << m.context.toStdString() << ": " << m.source.toStdString();
        }
    }
}

} // namespace
