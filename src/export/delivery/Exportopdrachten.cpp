#include "export/delivery/Exportopdrachten.h"

#include "core/Init.h"
#include "core/Teksten.h"
#include "export/delivery/Exportrun.h"
#include "export/formats/Export_Stamgegevens.h"
#include "platform/Bestandsopslag.h"
#include "platform/LopendWerk.h"
#include "platform/Melding.h"
#include "platform/Opdrachtenregister.h"
#include "shell/Opdrachten.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace Export {

void Relaties_Exporteren(short rol)
{
    // Other work under way (a transfer) would stand still while the file
    // is written and the mail program starts; refused before either.
    if (LopendWerk::Weigeren(Init::Programma_Titel))
        return;
    if (!Opdrachten::Administratie_Vereist())
        return;
    const QString woord = rol == 0 ? Teksten::Tekst_Debiteuren : Teksten::Tekst_Crediteuren;
    const QString basis = rol == 0 ? QStringLiteral("deb") : QStringLiteral("cred");
    if (Exporteren_Relaties(rol, woord, basis))
        SendMail_Outlook_Bestand(woord, basis);
}

void Globe_Bestand_Maken(const QString& pad)
{
    if (pad.contains(QLatin1String("_Globe.csv"), Qt::CaseInsensitive)) {
        Melding::Toon(QStringLiteral("Het geselecteerde bestand ") + pad + QStringLiteral(" is al geschikt voor Exact."),
                      Melding::Stijl::Informatie);
        return;
    }
    QString uit = pad;
    uit.replace(QLatin1String(".csv"), QLatin1String("_Globe.csv"), Qt::CaseInsensitive);
    const auto fout = [](const QString& tekst) { Melding::Toon(tekst, Melding::Stijl::Geen); };
    // A name without ".csv" would be written over the file being read.
    if (uit == pad) {
        fout(QStringLiteral("Het bestand ") + pad + QStringLiteral(" heeft geen naam op .csv en wordt niet omgezet."));
        return;
    }
    QFile in(pad);
    if (!in.open(QIODevice::ReadOnly)) {
        fout(QStringLiteral("Het bestand ") + pad + QStringLiteral(" kan niet worden gelezen: ") + in.errorString());
        return;
    }
    const QByteArray inhoud = in.readAll();
    // A line ends at CR LF, LF or CR; a line end at the very end closes the
    // last line and opens none.
    QByteArray regels;
    qsizetype begin = 0;
    const qsizetype n = inhoud.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = inhoud[i];
        if (c != '\r' && c != '\n')
            continue;
        regels += inhoud.mid(begin, i - begin) + ",\r\n";
        if (c == '\r' && i + 1 < n && inhoud[i + 1] == '\n')
            ++i;
        begin = i + 1;
    }
    if (begin < n)
        regels += inhoud.mid(begin) + ",\r\n";
    // Whole or not at all, and the owner's only as the file it was made
    // from.
    QString reden;
    if (!Bestandsopslag::Schrijven(uit, regels, &reden, Bestandsopslag::Rechten::Alleen_Eigenaar)) {
        fout(reden);
        return;
    }
    Melding::Toon(QStringLiteral("Bestand ") + uit + QStringLiteral(" is aangemaakt."), Melding::Stijl::Informatie);
}

namespace {

const bool geregistreerd = [] {
    Opdrachtenregister::Registreren(QStringLiteral("Debiteuren_Exporteren"), [] { Relaties_Exporteren(0); });
    Opdrachtenregister::Registreren(QStringLiteral("Crediteuren_Exporteren"), [] { Relaties_Exporteren(1); });
    Opdrachtenregister::Registreren(QStringLiteral("Globe_Bestand_Maken"), [] {
        const QString pad = Melding::Bestand_Openen(QStringLiteral("Bestand geschikt maken voor Globe"),
                                                    QStringLiteral("(*.CSV)|*.csv"), QString());
        if (!pad.isEmpty())
            Globe_Bestand_Maken(pad);
    });
    return true;
}();

}  // namespace

}  // namespace Export
