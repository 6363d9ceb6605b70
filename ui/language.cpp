#include "ui/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

QString CatalogueFile(const QString& language)
{
    return QLatin1String(kCatalogueFolder) + QStringLiteral("/brambleroute_") + language + QStringLiteral(".qm");
}

bool IsEnglish(const QString& language)
{
    return language == QLatin1String("C") || language == QLatin1String("en") || language.startsWith(u"en_");
}

}  // namespace

QString ChosenLanguage(const QStringList& uiLanguages, const std::function<bool(const QString&)>& hasCatalogue)
{
    for (QString language : uiLanguages) {
        language.replace(u'-', u'_');
        if (IsEnglish(language))
            return {};
        // "de_AT" is served by "de" when it has no catalogue of its own.
        const QString base = language.section(u'_', 0, 0);
        for (const QString& name : {language, base})
            if (!name.isEmpty() && hasCatalogue(name))
                return name;
    }
    return {};
}

QString LoadPlayersLanguage(QCoreApplication& application)
{
    const QLocale desktop;
    const bool desktopEnglish = desktop.language() == QLocale::C || desktop.language() == QLocale::English;
    // Qt's own first, from the folder Qt keeps its catalogues in; an English
    // desktop keeps Qt's source texts as it always had them.
    if (!desktopEnglish) {
        auto* qtOwn = new QTranslator(&application);
        if (qtOwn->load(desktop, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qtOwn);
        else
            delete qtOwn;
    }

    const auto hasCatalogue = [](const QString& name) { return QFile::exists(CatalogueFile(name)); };
    const QString chosen = ChosenLanguage(desktop.uiLanguages(), hasCatalogue);
    if (!chosen.isEmpty()) {
        auto* ours = new QTranslator(&application);
        if (ours->load(CatalogueFile(chosen)))
            QCoreApplication::installTranslator(ours);
        else
            delete ours;
    }
    // The pictures are looked up by the default locale: a language's own, or
    // its country's where the catalogue names one ("pt_BR", not Portugal's).
    const QString desktopCode = QLocale::languageToCode(desktop.language());
    const QString desktopPictures = hasCatalogue(desktop.name()) ? desktop.name() : hasCatalogue(desktopCode) ? desktopCode
                                                                                                              : QString();
    if (desktopPictures != chosen)
        QLocale::setDefault(chosen.isEmpty() ? QLocale(QLocale::English) : QLocale(chosen));
    return chosen;
}
