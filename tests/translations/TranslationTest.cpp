// The English translation, as a translator leaves it and as the sources ask
// for it: every text finished, its placeholders, lines, tabs and mnemonic
// kept; and no text of the sources missing from the .ts file, none left
// there that the sources no longer have.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <string>
#include <vector>

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;  // of the translation: "unfinished", "obsolete", "vanished" or none
};

std::vector<Message> ReadTranslations(const QString& path)
{
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        if (!xml.readNext() || !xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            message = Message{context, {}, {}, {}};
        } else if (xml.name() == u"source") {
            message.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            message.type = xml.attributes().value(QStringLiteral("type")).toString();
            message.translation = xml.readElementText();
            messages.push_back(message);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QString Named(const Message& m) { return m.context + QStringLiteral(": ") + m.source; }

// The placeholders of a text, %1 to %99, in order of their numbers.
QStringList Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%[1-9][0-9]?"));
    QStringList found;
    for (const QRegularExpressionMatch& m : placeholder.globalMatch(text))
        found << m.captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

// Whether a text marks a key with "&" (a literal "&" is written "&&").
bool HasMnemonic(const QString& text) { return QString(text).replace(QStringLiteral("&&"), QString()).contains(u'&'); }

TEST(Translations, EveryTextIsTranslatedInFullAndKeepsItsForm)
{
    const std::vector<Message> messages = ReadTranslations(QStringLiteral(MIRVAK_TRANSLATION_FILE));
    ASSERT_FALSE(messages.empty());
    for (const Message& m : messages) {
        SCOPED_TRACE(Named(m).toStdString());
        EXPECT_TRUE(m.type.isEmpty()) << "marked " << m.type.toStdString();
        EXPECT_FALSE(m.translation.isEmpty());
        EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source)) << m.translation.toStdString();
        // The prompt and tip of a command, the items of a drop-down list;
        // the help may wrap its lines where the language needs it; the
        // shortcut shown after a menu item.
        if (m.context != u"Help") {
            EXPECT_EQ(m.translation.count(u'\n'), m.source.count(u'\n')) << m.translation.toStdString();
        }
        EXPECT_EQ(m.translation.endsWith(u'\n'), m.source.endsWith(u'\n'));
        EXPECT_EQ(m.translation.count(u'\t'), m.source.count(u'\t')) << m.translation.toStdString();
        EXPECT_EQ(HasMnemonic(m.translation), HasMnemonic(m.source)) << m.translation.toStdString();
    }
}

TEST(Translations, TheTranslationHoldsEveryTextOfTheSourcesAndNoOther)
{
    QFile argumentsFile(QStringLiteral(MIRVAK_LUPDATE_ARGUMENTS));
    ASSERT_TRUE(argumentsFile.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList arguments = QString::fromUtf8(argumentsFile.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString fresh = folder.filePath(QStringLiteral("fresh_en.ts"));
    arguments << QStringLiteral("-ts") << fresh;
    QProcess lupdate;
    lupdate.setWorkingDirectory(QStringLiteral(MIRVAK_SOURCE_DIR));
    lupdate.start(QStringLiteral(MIRVAK_LUPDATE), arguments);
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    QSet<QString> inSources;
    for (const Message& m : ReadTranslations(fresh))
        inSources.insert(Named(m));
    QSet<QString> translated;
    for (const Message& m : ReadTranslations(QStringLiteral(MIRVAK_TRANSLATION_FILE)))
        translated.insert(Named(m));
    ASSERT_FALSE(inSources.isEmpty());

    QStringList missing = (inSources - translated).values();
    QStringList gone = (translated - inSources).values();
    missing.sort();
    gone.sort();
    EXPECT_TRUE(missing.isEmpty()) << "texts of the sources that res/mirvak_en.ts lacks (cmake --build BUILD --target "
                                      "update_translations takes them in; then translate them):\n"
                                   << missing.join(u'\n').toStdString();
    EXPECT_TRUE(gone.isEmpty()) << "texts of res/mirvak_en.ts that the sources no longer have (cmake --build BUILD "
                                   "--target update_translations drops them):\n"
                                << gone.join(u'\n').toStdString();
}

}  // namespace
