#include "export/delivery/Exportrun.h"

#include "core/Default.h"
#include "core/Init.h"
#include "core/Relatie.h"
#include "core/Teksten.h"
#include "core/Utility.h"
#include "data/Bank.h"
#include "export/formats/Export_Stamgegevens.h"
#include "export/formats/Exportbestand.h"
#include "platform/Database.h"
#include "platform/Locale.h"
#include "platform/Melding.h"
#include "platform/Vensters.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace Export {

namespace {

const QString CRLF = QStringLiteral("\r\n");

bool Is_Verkoop(const QString& letter)
{
    return letter == QLatin1String("V") || letter == QLatin1String("I");
}

bool Is_Journaal(const QString& letter)
{
    return Is_Verkoop(letter) || letter == QLatin1String("K") || letter == QLatin1String("B")
           || letter == QLatin1String("G");
}

QString Tekst_Zonder_Grootboekrekening(const QString& letter)
{
    using namespace Teksten;
    const auto samen = [](const QString& stukken, const QString& boek) {
        return "Er zijn " + stukken + " voor het " + boek + " zonder " + Tekst_Grootboekrekening
               + " aanwezig in de opgegeven " + Tekst_Periode + ".";
    };
    if (letter == QLatin1String("V"))
        return samen(Tekst_Verkoopfacturen, Tekst_Verkoopboek);
    if (letter == QLatin1String("I"))
        return samen(Tekst_Inkoopfacturen, Tekst_Inkoopboek);
    if (letter == QLatin1String("K"))
        return samen(Tekst_Kasboek_Boekstuknummers, Tekst_Kasboek);
    if (letter == QLatin1String("B"))
        return QStringLiteral("Er zijn Bankafschriftnummers voor het Bankboek zonder grootboekrekening aanwezig in de "
                              "opgegeven periode.");
    if (letter == QLatin1String("G"))
        return QStringLiteral("Er zijn Afschriftnummers voor het Giroboek zonder grootboekrekening aanwezig in de "
                              "opgegeven periode.");
    return QString();
}

QString Tekst_Onbekende_Relatie(const QString& letter)
{
    using namespace Teksten;
    const auto samen = [](const QString& stukken, const QString& boek, const QString& relatie) {
        return "Er zijn " + stukken + " voor het " + boek + " met onbekende " + relatie + " aanwezig in de opgegeven "
               + Tekst_Periode + ":";
    };
    if (letter == QLatin1String("V"))
        return samen(Tekst_Verkoopfacturen, Tekst_Verkoopboek, Tekst_Debiteur) + CRLF;
    if (letter == QLatin1String("I"))
        return samen(Tekst_Inkoopfacturen, Tekst_Inkoopboek, Tekst_Crediteur) + CRLF;
    if (letter == QLatin1String("K"))
        return samen(Tekst_Kasboek_Boekstuknummers, Tekst_Kasboek, Tekst_Debiteur + "/" + Tekst_Crediteur);
    if (letter == QLatin1String("B"))
        return QStringLiteral("Er zijn Bankafschriftnummers voor het Bankboek met onbekende debiteur/crediteur "
                              "aanwezig in de opgegeven periode:");
    if (letter == QLatin1String("G"))
        return QStringLiteral("Er zijn Afschriftnummers voor het Giroboek met onbekende debiteur/crediteur aanwezig "
                              "in de opgegeven periode:");
    return QString();
}

// A finding of the checks: a server installation only informs and stops; a
// client installation may go on.
bool Doorgaan_Na(const QString& tekst)
{
    if (Init::Server_Installatie) {
        Melding::Toon(tekst, Melding::Stijl::Informatie, Melding::Knoppen::OK, Init::Programma_Titel);
        return false;
    }
    return Melding::Toon(tekst + CRLF + QStringLiteral("Toch doorgaan met exporteren?"), Melding::Stijl::Vraag,
                         Melding::Knoppen::JaNee, Init::Programma_Titel)
           == Melding::Antwoord::Ja;
}

// The relation numbers of the period's lines in the column that no relation
// of the role carries.
QStringList Onbekende_Relaties(const QString& kolom, int rol, const QString& letter, const Periode& periode)
{
    // The column is one of three fixed names, never the user's.
    QSqlQuery rij = Init::Database_Administratie.uitvoeren(
        QStringLiteral("SELECT DISTINCT %1 FROM tblKop WHERE %1 > 0 AND %1 NOT IN "
                       "(SELECT Nummer FROM tblRelatie WHERE Rol = ? AND Klantnr = ? AND Nummer IS NOT NULL) "
                       "AND Dagboektype = ? AND Datum >= ? AND Datum <= ? AND Klantnr = ? ORDER BY %1")
            .arg(kolom),
        {rol, Init::Klantnr, letter, Locale::Iso(periode.van), Locale::Iso(periode.tot), Init::Klantnr});
    QStringList uit;
    while (rij.next())
        uit << QString::number(rij.value(0).toLongLong());
    return uit;
}

// The checks shared by both preparations; false when the export stops.
bool Controleren(const Exportkeuze& keuze, const Periode& periode)
{
    const QString& letter = keuze.dagboektype;
    if (Init::Database_Administratie.heeftRij(
            QStringLiteral("SELECT 1 FROM tblKop WHERE Klantnr = ? AND (Grootboekrekening = 0 OR Grootboekrekening IS "
                           "NULL) AND Dagboektype = ? AND Datum >= ? AND Datum <= ? LIMIT 1"),
            {Init::Klantnr, letter, Locale::Iso(periode.van), Locale::Iso(periode.tot)})
        && !Doorgaan_Na(Tekst_Zonder_Grootboekrekening(letter)))
        return false;

    QString lijst;
    if (Is_Verkoop(letter)) {
        const QStringList nummers =
            Onbekende_Relaties(QStringLiteral("Nummer"), letter == QLatin1String("V") ? 0 : 1, letter, periode);
        for (const QString& n : nummers)
            lijst += n + CRLF;
    } else if (letter == QLatin1String("K") || letter == QLatin1String("B") || letter == QLatin1String("G")) {
        const QStringList debiteuren = Onbekende_Relaties(QStringLiteral("NummerDeb"), 0, letter, periode);
        if (!debiteuren.isEmpty()) {
            lijst = CRLF + lijst + Teksten::Tekst_Debiteuren + ":" + CRLF;
            for (const QString& n : debiteuren)
                lijst += n + CRLF;
        }
        const QStringList crediteuren = Onbekende_Relaties(QStringLiteral("NummerCred"), 1, letter, periode);
        if (!crediteuren.isEmpty()) {
            lijst = CRLF + lijst + Teksten::Tekst_Crediteuren + ":" + CRLF;
            for (const QString& n : crediteuren)
                lijst += n + CRLF;
        }
    }
    if (lijst.isEmpty())
        return true;
    lijst = CRLF + lijst + CRLF + QStringLiteral("Export wordt afgebroken.");
    return Doorgaan_Na(Tekst_Onbekende_Relatie(letter) + lijst);
}

// The files a writer made: the path it returned, and for the two-file
// layout the header file beside the detail file.
QStringList Geschreven(const QString& pad)
{
    if (pad.trimmed().isEmpty())
        return {};
    QStringList uit;
    if (pad.endsWith(QLatin1String("_DETAIL.csv"))) {
        QString kop = pad;
        kop.replace(kop.size() - 11, 11, QStringLiteral("_HEADER.csv"));
        if (QFile::exists(kop))
            uit << kop;
    }
    uit << pad;
    return uit;
}

// Runs the writer of the target once. A writer of two files that fails on
// the second removes the first it made in this attempt, so that nothing
// half is left for delivery.
QStringList Schrijven(int exactType, Groep groep, const Exportvraag& vraag)
{
    const Schrijver schrijver = Schrijver_Van(exactType, groep);
    if (!schrijver)
        return {};
    const QString kop = Exportmap() + Basisnaam(vraag) + QStringLiteral("_HEADER.csv");
    const QDateTime kopVoor = QFileInfo(kop).lastModified();
    const bool kopBestond = QFile::exists(kop);
    try {
        return Geschreven(schrijver(vraag));
    } catch (...) {
        if (exactType == 3 && QFile::exists(kop) && (!kopBestond || QFileInfo(kop).lastModified() != kopVoor))
            QFile::remove(kop);
        throw;
    }
}

void Foutmelding(const QString& tekst)
{
    Melding::Toon(tekst, Melding::Stijl::Geen, Melding::Knoppen::OK);
}

// The administration's name as part of a file name: characters that would
// lead to another folder or cannot stand in a name become "_".
QString Als_Bestandsnaam(QString naam)
{
    static const QRegularExpression verboden(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    naam.replace(verboden, QStringLiteral("_"));
    if (naam == QLatin1String(".") || naam == QLatin1String(".."))
        naam = QStringLiteral("_");
    return naam;
}

QStringList Voorbereiden(const Exportkeuze& keuze, int exactType, bool verkoop, QString& code)
{
    // The code is part of the file names; a "/" in the name must not lead
    // into another folder.
    code = Als_Bestandsnaam(Administratie_Code(Relatie::Naam_Administratie(Init::Klantnr)));
    int jaar = 0;
    if (!Jaar_Lezen(keuze.jaarTekst, jaar)) {
        Melding::Toon(Teksten::Tekst_Jaar + Teksten::Tekst_Is_Onjuist, Melding::Stijl::Informatie,
                      Melding::Knoppen::OK, Init::Programma_Titel);
        return {};
    }
    const QString soort = keuze.periodeSoort;
    if ((soort == QLatin1String("1") && (keuze.periodeNummer < 1 || keuze.periodeNummer > 12))
        || (soort == QLatin1String("2") && (keuze.periodeNummer < 1 || keuze.periodeNummer > 4))) {
        Melding::Toon(Teksten::Tekst_Periode + Teksten::Tekst_Is_Onjuist, Melding::Stijl::Informatie,
                      Melding::Knoppen::OK, Init::Programma_Titel);
        return {};
    }
    const Periode periode = Periode_Van(soort, keuze.periodeNummer, jaar);
    const Exportvraag vraag{keuze.dagboektype,
                            periode,
                            keuze.periodeTekst,
                            keuze.jaarTekst.trimmed(),
                            keuze.periodeZichtbaar ? keuze.periodeNummer : 0,
                            code,
                            soort};
    const Groep groep = verkoop ? Groep::Verkoop_Inkoop : Groep::Kas_Bank_Giro;
    try {
        // Every bank statement is numbered anew before each cash, bank, giro
        // or audit export, also when the user then stops at a check. Open
        // windows that show bank statement numbers take the new ones at
        // once, so that none writes an old number back.
        if (!verkoop) {
            Bank::Boekstuknummers_Toekennen(true);
            Vensters::Melden("Boekstuknummers_Gewijzigd", QStringLiteral("B"));
        }
        if (!Controleren(keuze, periode))
            return {};
        return Schrijven(exactType, groep, vraag);
    } catch (const ExportFout& fout) {
        if (!fout.map_ontbreekt() || !Init::Server_Installatie) {
            Foutmelding(fout.melding());
            return {};
        }
    } catch (const DatabaseFout& fout) {
        Foutmelding(fout.melding());
        return {};
    }
    // The export folder of a server installation is missing: offer to mail
    // the file, written into the program folder instead.
    if (Melding::Toon(QStringLiteral("Het pad kan niet worden gevonden. Wilt u het bestand e-mailen?"),
                      Melding::Stijl::Vraag, Melding::Knoppen::JaNee, QStringLiteral("Exportbestand e-mailen"))
        != Melding::Antwoord::Ja)
        return {};
    Init::Exportbestand_Email = true;
    // The file goes by mail this time all the same; the user learns that the
    // choice is not kept and why.
    if (QString fout; !Utility::Schrijf_Ini(Init::Ini_Bestand, QStringLiteral("Exportbestand"), QStringLiteral("Email"),
                                            QStringLiteral("Waar"), &fout))
        Melding::Toon(fout + QStringLiteral("\nHet e-mailen van de exportbestanden geldt alleen voor deze keer."),
                      Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel);
    try {
        return Schrijven(exactType, groep, vraag);
    } catch (const ExportFout& fout) {
        Foutmelding(fout.melding());
    } catch (const DatabaseFout& fout) {
        Foutmelding(fout.melding());
    }
    return {};
}

QString Naam_Hoofdletters()
{
    return Relatie::Naam_Administratie(Init::Klantnr).toUpper();
}

// After a delivery that failed: where the files wait for the next try.
QString Waar_De_Bestanden_Staan(const QStringList& bestanden)
{
    if (bestanden.isEmpty())
        return QString();
    return CRLF + QStringLiteral("De exportbestanden staan in de map ")
           + QDir::toNativeSeparators(QFileInfo(bestanden.first()).absolutePath()) + QStringLiteral(".");
}

// Hands the message to the mail program and tells the user what became of
// it: the program cannot see whether the user sends it.
bool Naar_Mailprogramma(const Levering::Mailbericht& bericht)
{
    QString fout;
    if (!Levering::Huidige_Mailer().Openen_In_Mailprogramma(bericht, fout)) {
        Melding::Toon(fout + CRLF + QStringLiteral("Bericht is niet verzonden.") + Waar_De_Bestanden_Staan(bericht.bijlagen),
                      Melding::Stijl::Kritiek, Melding::Knoppen::OK, Init::Programma_Titel);
        return false;
    }
    Melding::Toon(QStringLiteral("Het bericht staat klaar in uw e-mailprogramma. Verstuur het daar; of het verzonden "
                                 "wordt, kan Tallo Account niet zien."),
                  Melding::Stijl::Informatie, Melding::Knoppen::OK, Init::Programma_Titel);
    return true;
}

QString Ini(const QString& sleutel)
{
    return Utility::Lees_Ini(Init::Ini_Bestand, QStringLiteral("Settings"), sleutel, QStringLiteral("?"));
}

bool Ontbreekt(const QString& waarde)
{
    return waarde == QLatin1String("?") || waarde.trimmed().isEmpty();
}

// How the files of a run went, for what the user reads at its end.
const QString Verstuurd = QStringLiteral("verstuurd");
const QString Opgeslagen = QStringLiteral("opgeslagen");

QString In_De_Exportmap()
{
    return QStringLiteral(" in map ") + QDir::toNativeSeparators(QDir::cleanPath(Init::Map_Export));
}

// After a run that delivered some of its files and not others, each
// failure told on its own: which files went and which did not, and how
// the rest goes. The marks of the run all stay, so the changed relations
// and ledger accounts go with the next export; a journal file only with
// the next export of its period.
void Melding_Deels_Geleverd(const QString& werkwoord, const QString& waar, const QStringList& gegaan,
                            const QStringList& nietGegaan, bool journaalNiet)
{
    if (gegaan.isEmpty() || nietGegaan.isEmpty())
        return;
    QString tekst = QStringLiteral("Niet alle bestanden van deze export zijn ") + werkwoord + waar + QStringLiteral(".")
                    + CRLF + CRLF;
    tekst += werkwoord.left(1).toUpper() + werkwoord.mid(1) + QStringLiteral(":") + CRLF + gegaan.join(CRLF) + CRLF + CRLF;
    tekst += QStringLiteral("Niet ") + werkwoord + QStringLiteral(":") + CRLF + nietGegaan.join(CRLF) + CRLF + CRLF;
    tekst += QStringLiteral("Wat niet is ") + werkwoord
             + (journaalNiet ? QStringLiteral(", gaat mee als u deze periode opnieuw exporteert.")
                             : QStringLiteral(", gaat mee met de volgende export."));
    Melding::Toon(tekst, Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel);
}

// Uploads the journal file(s) and the master-data files and sends the
// notice; true when every file was written and delivered and the notice
// went out. A run that delivered only some of them ends by saying which.
bool Uploaden_En_Melden(const Exportkeuze& keuze, const Exportbestanden& bestanden,
                        const Levering::Voortgang& voortgang, QList<Geschreven_Rijen>& geleverd)
{
    QStringList namen;
    for (const QString& pad : bestanden.journaal)
        namen << QFileInfo(pad).fileName();
    for (qsizetype i = 0; i < bestanden.journaal.size(); ++i)
        if (!Upload_File(bestanden.journaal[i], voortgang)) {
            Melding_Deels_Geleverd(Verstuurd, QString(), namen.mid(0, i), namen.mid(i), true);
            return false;
        }
    QStringList nietGeleverd;
    const QString lijst = Klaar_Zetten_Bestanden_Rest(keuze.dagboektype, namen.join(CRLF),
                                                      bestanden.administratieCode, voortgang, nietGeleverd, geleverd);
    const bool gemeld = Sendmail(keuze, QStringLiteral("De volgende bestanden zijn klaargezet:") + CRLF + CRLF + lijst);
    Melding_Deels_Geleverd(Verstuurd, QString(), lijst.split(CRLF, Qt::SkipEmptyParts), nietGeleverd, false);
    return nietGeleverd.isEmpty() && gemeld;
}

}  // namespace

Voorstel Periode_Voorstel(const QString& periodeSoort, const QDate& vandaag)
{
    if (periodeSoort == QLatin1String("1")) {
        const QDate d = vandaag.addMonths(-1);
        return {d.month() - 1, d.year()};
    }
    if (periodeSoort == QLatin1String("2")) {
        const QDate d = vandaag.addMonths(-3);
        return {(d.month() - 1) / 3, d.year()};
    }
    return {0, vandaag.addYears(-1).year()};
}

bool Jaar_Lezen(const QString& tekst, int& jaar)
{
    static const QRegularExpression vier(QStringLiteral("^[0-9]{4}$"));
    const QString t = tekst.trimmed();
    if (!vier.match(t).hasMatch() || t.toInt() < 1000)
        return false;
    jaar = t.toInt();
    return true;
}

QString Run_Onderwerp(const Exportkeuze& keuze)
{
    QString onderwerp = keuze.systeem + QStringLiteral(" - ") + Naam_Hoofdletters() + QStringLiteral(", Periode: ");
    if (!keuze.periodeTekst.isEmpty())
        onderwerp += keuze.periodeTekst + QStringLiteral("-");
    return onderwerp + keuze.jaarTekst;
}

Exportbestanden Klaar_Zetten_Bestand(const Exportkeuze& keuze, int exactType)
{
    Exportbestanden uit;
    uit.journaal = Voorbereiden(keuze, exactType, false, uit.administratieCode);
    return uit;
}

Exportbestanden Klaar_Zetten_Bestand_Verkoop(const Exportkeuze& keuze, int exactType)
{
    Exportbestanden uit;
    uit.journaal = Voorbereiden(keuze, exactType, true, uit.administratieCode);
    return uit;
}

QString Stamgegevens_Basisnaam(const QString& soort, const QString& code)
{
    return Locale::Nullen(Init::Klantnr, 6) + QStringLiteral("_") + soort + QStringLiteral("_") + code;
}

bool Controleer_FTP_Verbinding()
{
    auto ftp = Levering::Nieuwe_FtpClient();
    if (ftp->Verbinden(Levering::Account_Van_Installatie()))
        return true;
    Melding::Toon(QStringLiteral("De verbinding met de server is niet tot stand gebracht i.v.m. de volgende "
                                 "foutmelding: ")
                      + CRLF + ftp->Foutmelding(),
                  Melding::Stijl::Kritiek, Melding::Knoppen::OK, Init::Programma_Titel);
    return false;
}

bool Upload_File(const QString& bestand, const Levering::Voortgang& voortgang)
{
    // The display may still say that an earlier file was put ready.
    const auto mislukt = [&voortgang] {
        if (voortgang)
            voortgang(Levering::Voortgang_Mislukt, 0);
        return false;
    };
    if (!Controleer_FTP_Verbinding()) {
        Melding::Toon(QStringLiteral("Het bestand is niet verstuurd en staat in ") + QDir::toNativeSeparators(bestand),
                      Melding::Stijl::Informatie, Melding::Knoppen::OK, Init::Programma_Titel);
        return mislukt();
    }
    auto ftp = Levering::Nieuwe_FtpClient();
    // The server gets the file's own name, never the local folder.
    if (ftp->Uploaden(Levering::Account_Van_Installatie(), bestand, QFileInfo(bestand).fileName(), voortgang)) {
        Utility::Bestand_Verwijderen_Indien_Aanwezig(bestand);
        return true;
    }
    Foutmelding(ftp->Foutmelding() + CRLF + CRLF + QStringLiteral("Het bestand is niet verstuurd en staat in ")
                + QDir::toNativeSeparators(bestand));
    return mislukt();
}

QString Klaar_Zetten_Bestanden_Rest(const QString& dagboektype, const QString& journaalbestand,
                                    const QString& code, const Levering::Voortgang& voortgang,
                                    QStringList& niet_geleverd, QList<Geschreven_Rijen>& geleverd)
{
    niet_geleverd.clear();
    if (!Is_Journaal(dagboektype))
        return QString();
    QString lijst = journaalbestand + CRLF;
    QList<Geschreven_Rijen> rijen;
    const auto leveren = [&](bool geschreven, bool mislukt, const QString& basis) {
        const QString naam = basis + QStringLiteral(".csv");
        if (mislukt && !geschreven)
            niet_geleverd << naam;
        if (!geschreven)
            return;
        if (Upload_File(Init::Map_Programma + naam, voortgang)) {
            lijst += naam + CRLF;
            geleverd << rijen;
        } else {
            niet_geleverd << naam;
        }
        rijen.clear();
    };
    bool mislukt = false;
    if (Is_Verkoop(dagboektype)) {
        const bool verkoop = dagboektype == QLatin1String("V");
        const QString basis = Stamgegevens_Basisnaam(verkoop ? QStringLiteral("DEB") : QStringLiteral("CRED"), code);
        const bool geschreven = Exporteren_Relaties(verkoop ? 0 : 1,
                                                    verkoop ? Teksten::Tekst_Debiteuren : Teksten::Tekst_Crediteuren,
                                                    basis, &mislukt, &rijen);
        leveren(geschreven, mislukt, basis);
    }
    const QString basis = Stamgegevens_Basisnaam(QStringLiteral("GRB"), code);
    const bool geschreven = Exporteren_Grootboekrekeningen(Teksten::Tekst_Grootboekrekening, basis, &mislukt, &rijen);
    leveren(geschreven, mislukt, basis);
    return lijst;
}

bool Send_By_SMTP()
{
    return !Ontbreekt(Ini(QStringLiteral("Email_Type"))) && !Ontbreekt(Ini(QStringLiteral("SMTP_Server")))
           && !Ontbreekt(Ini(QStringLiteral("Email_Afzender")));
}

bool Sendmail(const Exportkeuze& keuze, const QString& tekst)
{
    return Send_By_SMTP() ? SendMail_SMTP(keuze, tekst) : SendMail_Geen_Outlook(keuze, tekst);
}

bool SendMail_SMTP(const Exportkeuze& keuze, const QString& tekst)
{
    const auto weigeren = [](const QString& melding) {
        Melding::Toon(melding, Melding::Stijl::Kritiek, Melding::Knoppen::OK);
        return false;
    };
    if (Ontbreekt(Ini(QStringLiteral("Email_Type"))))
        return weigeren(QStringLiteral("E-mail type geen SMTP. E-mail wordt niet verstuurd."));
    const QString afzender = Ini(QStringLiteral("Email_Afzender")).trimmed();
    if (Ontbreekt(afzender))
        return weigeren(QStringLiteral("E-mail afzender onbekend. E-mail wordt niet verstuurd."));
    const QString server = Ini(QStringLiteral("SMTP_Server")).trimmed();
    if (Ontbreekt(server))
        return weigeren(QStringLiteral("SMTP Server onbekend. E-mail wordt niet verstuurd."));
    Levering::Mailbericht bericht;
    bericht.van = afzender;
    bericht.aan = Default::Default_Email_Adres(QStringLiteral("E"));
    bericht.bcc = afzender;
    bericht.onderwerp = Run_Onderwerp(keuze);
    bericht.tekst = QStringLiteral("   ") + CRLF + tekst;
    QString fout;
    if (!Levering::Huidige_Mailer().Versturen_SMTP(server, bericht, fout)) {
        Melding::Toon(QStringLiteral("E-mail is niet verzonden: ") + fout, Melding::Stijl::Uitroep);
        return false;
    }
    Melding::Toon(QStringLiteral("E-mail is succesvol verzonden."), Melding::Stijl::Informatie);
    return true;
}

bool SendMail_Geen_Outlook(const Exportkeuze& keuze, const QString& tekst)
{
    Levering::Mailbericht bericht;
    bericht.aan = Default::Default_Email_Adres(QStringLiteral("E"));
    bericht.onderwerp = Run_Onderwerp(keuze);
    bericht.tekst = QStringLiteral("   ") + CRLF + tekst;
    return Naar_Mailprogramma(bericht);
}

bool SendMail_Geen_Outlook_Client(const Exportkeuze& keuze, const QStringList& journaal,
                                  QList<Geschreven_Rijen>& geschreven)
{
    Levering::Mailbericht bericht;
    bericht.aan = Default::Default_Email_Adres(QStringLiteral("E"));
    bericht.onderwerp = Run_Onderwerp(keuze);
    bericht.tekst = QStringLiteral("   ");
    const QString& letter = keuze.dagboektype;
    if (Is_Journaal(letter)) {
        bericht.bijlagen = journaal;
        const QString naam = Als_Bestandsnaam(Naam_Hoofdletters());
        bool mislukt = false;
        const auto stamgegevens = [&](const QString& soort, const std::function<bool(const QString&)>& schrijven) {
            const QString basis = Stamgegevens_Basisnaam(soort, naam);
            if (schrijven(basis))
                bericht.bijlagen << Init::Map_Programma + basis + QStringLiteral(".csv");
        };
        if (letter == QLatin1String("V"))
            stamgegevens(QStringLiteral("DEB"), [&](const QString& basis) {
                return Exporteren_Relaties(0, Teksten::Tekst_Debiteuren, basis, &mislukt, &geschreven);
            });
        if (letter == QLatin1String("I"))
            stamgegevens(QStringLiteral("CRED"), [&](const QString& basis) {
                return Exporteren_Relaties(1, Teksten::Tekst_Crediteuren, basis, &mislukt, &geschreven);
            });
        bool grbMislukt = false;
        stamgegevens(QStringLiteral("GRB"), [&](const QString& basis) {
            return Exporteren_Grootboekrekeningen(Teksten::Tekst_Grootboekrekening, basis, &grbMislukt, &geschreven);
        });
        // A file that could not be written has been reported; the message
        // would travel without it.
        if (mislukt || grbMislukt) {
            Melding::Toon(QStringLiteral("Bericht is niet verzonden.") + Waar_De_Bestanden_Staan(bericht.bijlagen),
                          Melding::Stijl::Kritiek, Melding::Knoppen::OK, Init::Programma_Titel);
            return false;
        }
    }
    return Naar_Mailprogramma(bericht);
}

bool SendMail_Outlook_Bestand(const QString& relatiewoord, const QString& basisnaam)
{
    const QString naam = Naam_Hoofdletters();
    Levering::Mailbericht bericht;
    bericht.aan = Default::Default_Email_Adres(QStringLiteral("E"));
    bericht.onderwerp = QStringLiteral("Importbestand - ") + naam + QStringLiteral(", ") + relatiewoord;
    // The writer put the file where the export files go: the export folder
    // of a server installation that does not mail, else the program folder.
    bericht.bijlagen << Exportmap() + basisnaam + QStringLiteral(".csv");
    return Naar_Mailprogramma(bericht);
}

void Markeringen_Wissen(const QList<Geschreven_Rijen>& geleverd)
{
    // The edit forms set a mark to the day's date, so a change made today
    // during the delivery of a file written today leaves the mark as it
    // was: what tells it apart is the row's values against the file's.
    const Database& db = Init::Database_Administratie;
    Transactie transactie(db);
    for (const Geschreven_Rijen& bestand : geleverd) {
        QString sql = QStringLiteral("UPDATE ") + bestand.tabel
                      + QStringLiteral(" SET DatumNieuw = NULL, DatumWijz = NULL WHERE ") + bestand.sleutel
                      + QStringLiteral(" = ? AND Klantnr = ?");
        for (const QString& kolom : bestand.kolommen)
            sql += QStringLiteral(" AND ") + kolom + QStringLiteral(" IS ?");
        for (const auto& [sleutel, waarden] : bestand.rijen)
            db.uitvoeren(sql, QVariantList{sleutel, Init::Klantnr} + waarden);
    }
    transactie.bevestigen();
}

void Exporteren(const Exportkeuze& keuze, const Levering::Voortgang& voortgang)
{
    const int exactType = Default::Default_ExactType(QStringLiteral("E"));
    const auto voorbereiden = [&] {
        return Is_Verkoop(keuze.dagboektype) ? Klaar_Zetten_Bestand_Verkoop(keuze, exactType)
                                             : Klaar_Zetten_Bestand(keuze, exactType);
    };
    QList<Geschreven_Rijen> geleverd;
    // The files went; that the rows in them went too is what the cleared
    // marks record. A database that refuses it (the other workplace busy)
    // keeps the marks, and the user learns that the next export sends
    // those rows again.
    const auto markeringen = [&](const QString& hoe) {
        try {
            Markeringen_Wissen(geleverd);
        } catch (const DatabaseFout& fout) {
            Foutmelding(fout.melding() + CRLF + CRLF + QStringLiteral("De bestanden zijn ") + hoe
                        + QStringLiteral(". Alleen kon niet worden vastgelegd dat de gewijzigde relaties en "
                                         "grootboekrekeningen daarin zijn meegegaan: de volgende export neemt ze "
                                         "opnieuw mee."));
        }
    };

    if (!Init::Server_Installatie) {
        const Exportbestanden bestanden = voorbereiden();
        if (bestanden.journaal.isEmpty())
            return;
        if (Init::Installatie_Instellingen.Accountant()) {
            if (Uploaden_En_Melden(keuze, bestanden, voortgang, geleverd))
                markeringen(Verstuurd);
            return;
        }
        // The mail program reads its attachments after it has taken the
        // message, so the files stay in the program folder.
        if (SendMail_Geen_Outlook_Client(keuze, bestanden.journaal, geleverd))
            markeringen(QStringLiteral("klaargezet in uw e-mailprogramma"));
        return;
    }

    if (Init::Exportbestand_Email)
        Melding::Toon(QStringLiteral("De exportbestanden worden volgens de instelling [Exportbestand] Email in ")
                          + QDir::toNativeSeparators(Init::Ini_Bestand)
                          + QStringLiteral(" naar de server gestuurd en per e-mail gemeld, niet in de exportmap ")
                          + QStringLiteral("gezet."),
                      Melding::Stijl::Informatie, Melding::Knoppen::OK, Init::Programma_Titel);
    const Exportbestanden bestanden = voorbereiden();
    if (bestanden.journaal.isEmpty())
        return;
    if (Init::Exportbestand_Email) {
        if (Uploaden_En_Melden(keuze, bestanden, voortgang, geleverd))
            markeringen(Verstuurd);
        return;
    }

    const QString& letter = keuze.dagboektype;
    if (!Is_Journaal(letter))
        return;
    QStringList opgeslagen;
    for (const QString& pad : bestanden.journaal)
        opgeslagen << QFileInfo(pad).fileName();
    QStringList nietOpgeslagen;
    const QString& code = bestanden.administratieCode;
    const auto stamgegevens = [&](const QString& soort, const std::function<bool(const QString&, bool*)>& schrijven) {
        const QString basis = Stamgegevens_Basisnaam(soort, code);
        bool mislukt = false;
        if (schrijven(basis, &mislukt))
            opgeslagen << basis + QStringLiteral(".csv");
        else if (mislukt)
            nietOpgeslagen << basis + QStringLiteral(".csv");
    };
    if (letter == QLatin1String("V"))
        stamgegevens(QStringLiteral("DEB"), [&](const QString& basis, bool* mislukt) {
            return Exporteren_Relaties(0, Teksten::Tekst_Debiteuren, basis, mislukt, &geleverd);
        });
    if (letter == QLatin1String("I"))
        stamgegevens(QStringLiteral("CRED"), [&](const QString& basis, bool* mislukt) {
            return Exporteren_Relaties(1, Teksten::Tekst_Crediteuren, basis, mislukt, &geleverd);
        });
    stamgegevens(QStringLiteral("GRB"), [&](const QString& basis, bool* mislukt) {
        return Exporteren_Grootboekrekeningen(Teksten::Tekst_Grootboekrekening, basis, mislukt, &geleverd);
    });
    if (nietOpgeslagen.isEmpty())
        markeringen(Opgeslagen + In_De_Exportmap());
    else
        Melding_Deels_Geleverd(Opgeslagen, In_De_Exportmap(), opgeslagen, nietOpgeslagen, false);
}

}  // namespace Export
