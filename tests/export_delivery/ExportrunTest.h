// Fixture of the export run: administration 123 "Tuin en Bouw" with a cash
// journal, one marked ledger account and one marked debtor; a recording
// stand-in for the user's mail program; local FTP and SMTP servers on demand.
#pragma once

#include "common/TalloTest.h"
#include "core/Init.h"
#include "core/Utility.h"
#include "export/delivery/Exportrun.h"
#include "export/delivery/Levering.h"
#include "export_delivery/Testservers.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>
#include <QTimer>

#include <functional>

// Records what the run hands to the mail program; SMTP stays real.
class OpgenomenMailer : public Levering::Mailer {
public:
    bool Openen_In_Mailprogramma(const Levering::Mailbericht& bericht, QString& fout) override
    {
        berichten << bericht;
        // What the mail program sees: the attachments as they are now.
        for (const QString& bijlage : bericht.bijlagen)
            bijlagenAanwezig << QFile::exists(bijlage);
        if (!antwoord)
            fout = QStringLiteral("Het e-mailprogramma kon het bericht niet aanmaken (foutcode 3).");
        return antwoord;
    }
    QList<Levering::Mailbericht> berichten;
    QList<bool> bijlagenAanwezig;
    bool antwoord = true;
};

class ExportrunTest : public TalloTest {
protected:
    void SetUp() override
    {
        TalloTest::SetUp();
        Mappen_En_Hoofddatabase();
        Administratie_Maken(123, QStringLiteral("Tuin en Bouw"));
        db().uitvoeren(QStringLiteral("DELETE FROM tblDefault"));
        db().uitvoeren(QStringLiteral("UPDATE tblLijst SET DatumNieuw = NULL, DatumWijz = NULL"));
        db().uitvoeren(QStringLiteral("DELETE FROM tblRelatie"));
        standaard(QStringLiteral("E"), 1, QStringLiteral("accountant@voorbeeld.nl"));
        // Ledger account 8000 is new, debtor 501 changed.
        db().uitvoeren(QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, BTWCode, Klantnr, "
                                      "DatumNieuw) VALUES ('Grootboekrekening', 8000, 'Omzet', 1, 123, '2012-01-05')"));
        db().uitvoeren(QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr, DatumWijz) "
                                      "VALUES (501, 'Jansen', 0, 123, '2012-01-06')"));
        Init::Map_Export = pad(QStringLiteral("export/"));
        QDir(map()).mkpath(QStringLiteral("export"));
        Levering::Mailer_Installeren(&mailer);
        Init::Klok_Zetten([] { return QDateTime(QDate(2012, 4, 2), QTime(9, 30), QTimeZone(7200)); });
    }
    void TearDown() override
    {
        Levering::Stilstand_Zetten(30);
        Levering::Mailer_Installeren(nullptr);
        Init::Klok_Zetten({});
        TalloTest::TearDown();
    }

    static const Database& db() { return Init::Database_Administratie; }

    static void standaard(const QString& type, int exactType, const QString& email = QString())
    {
        db().uitvoeren(QStringLiteral("INSERT INTO tblDefault (Dagboektype, Periode, ExactType, Email_Adres, Klantnr) "
                                      "VALUES (?, 2, ?, ?, 123)"),
                       {type, exactType, email});
    }
    static void exportdoel(int exactType)
    {
        db().uitvoeren(QStringLiteral("UPDATE tblDefault SET ExactType = ? WHERE Dagboektype = 'E'"), {exactType});
    }

    static void kasregel(const QString& datum, double bedrag, int rekening, int deb = 0, int cred = 0)
    {
        db().uitvoeren(QStringLiteral("INSERT INTO tblKop (Boekstuknr, Dagboektype, Datum, BedragInclBTW, "
                                      "Omschrijving, Grootboekrekening, NummerDeb, NummerCred, Klantnr) "
                                      "VALUES (1, 'K', ?, ?, 'Kasverkoop', ?, ?, ?, 123)"),
                       {datum, bedrag, rekening, deb, cred});
    }
    static void verkoopregel(const QString& datum, int debiteur, int rekening = 8000)
    {
        db().uitvoeren(QStringLiteral("INSERT INTO tblKop (Boekstuknr, Dagboektype, Datum, BedragInclBTW, Nummer, "
                                      "Omschrijving, Grootboekrekening, Klantnr) "
                                      "VALUES (20120001, 'V', ?, 121, ?, 'Factuur', ?, 123)"),
                       {datum, debiteur, rekening});
    }

    static Export::Exportkeuze kwartaal1(const QString& letter, const QString& systeem)
    {
        return {systeem, letter, QStringLiteral("2"), QStringLiteral("Kwartaal 1"), 1, true, QStringLiteral("2012")};
    }

    // The marks still set: ledger accounts and relations.
    static QStringList markeringen()
    {
        QStringList uit = rijen(QStringLiteral("SELECT 'GRB ' || WaardeNum FROM tblLijst WHERE Naam = "
                                               "'Grootboekrekening' AND (DatumNieuw IS NOT NULL OR DatumWijz IS NOT "
                                               "NULL) ORDER BY WaardeNum"));
        uit += rijen(QStringLiteral("SELECT 'REL ' || Nummer FROM tblRelatie WHERE DatumNieuw IS NOT NULL OR "
                                    "DatumWijz IS NOT NULL ORDER BY Nummer"));
        return uit;
    }

    // Makes the installation an accountant client with a local FTP server
    // whose folder "export/bestanden" receives the files.
    // traag limits the server's data connections to that many bytes a
    // second; every command the server receives is noted; opties are
    // further behaviours of the server (see Testservers.h).
    void Ftp_Starten(const QString& wachtwoord = QStringLiteral("geheim"), int traag = 0,
                     const QStringList& opties = {})
    {
        QDir(map()).mkpath(QStringLiteral("server/export/bestanden"));
        ftp = std::make_unique<FtpServer>(pad(QStringLiteral("server")), QStringLiteral("klant"),
                                          QStringLiteral("geheim"), pad(QStringLiteral("ftp.log")), traag, opties);
        ASSERT_GT(ftp->poort(), 0);
        Installatie& i = Init::Installatie_Instellingen;
        i.Accountant_Variant = 1;
        i.FTP_Server = ftp->adres();
        i.FTP_Gebruiker = QStringLiteral("klant");
        i.FTP_Wachtwoord = wachtwoord;
        i.FTP_Map_Bestanden = QStringLiteral("export/bestanden");
        i.FTP_Zonder_TLS_Toestaan = true;  // the local server has no TLS
    }
    void Smtp_Starten()
    {
        QDir(map()).mkpath(QStringLiteral("uitbak"));
        smtp = std::make_unique<SmtpServer>(pad(QStringLiteral("uitbak")));
        ASSERT_GT(smtp->poort(), 0);
        const QString s = QStringLiteral("Settings");
        ASSERT_TRUE(Utility::Schrijf_Ini(Init::Ini_Bestand, s, QStringLiteral("Email_Type"), QStringLiteral("SMTP")));
        ASSERT_TRUE(Utility::Schrijf_Ini(Init::Ini_Bestand, s, QStringLiteral("SMTP_Server"), smtp->adres()));
        ASSERT_TRUE(Utility::Schrijf_Ini(Init::Ini_Bestand, s, QStringLiteral("Email_Afzender"),
                             QStringLiteral("kantoor@tuinenbouw.nl")));
    }
    static QByteArray inhoud(const QString& pad)
    {
        QFile f(pad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<geen bestand>");
    }
    QStringList opServer() const
    {
        return QDir(pad(QStringLiteral("server/export/bestanden"))).entryList(QDir::Files, QDir::Name);
    }
    QStringList inMap(const QString& sub = QString()) const
    {
        return QDir(sub.isEmpty() ? map() : pad(sub)).entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name);
    }

    // Runs actie once the FTP server has received the n-th command of that
    // name from now on (while a run lets events in), as a user who acts at
    // that moment of the transfer.
    void Bij_Opdracht(const QString& opdracht, int n, std::function<void()> actie)
    {
        const qsizetype begin = ftp->opdrachten().count(opdracht);
        wachter.disconnect();
        QObject::connect(&wachter, &QTimer::timeout, [this, opdracht, n, begin, actie = std::move(actie)] {
            if (ftp->opdrachten().count(opdracht) < begin + n)
                return;
            wachter.stop();
            actie();
        });
        wachter.start(10);
    }

    OpgenomenMailer mailer;
    QTimer wachter;
    std::unique_ptr<FtpServer> ftp;
    std::unique_ptr<SmtpServer> smtp;
};
