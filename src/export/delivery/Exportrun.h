// One journal's export: the checks and the writer of the export target
// (preparation), the master-data files that travel with it, the delivery by
// the installation's route and the clearing of the change marks. The export
// dialog hands in what the user chose and shows the progress; everything
// else happens here, without windows.
//
// Every step reports its own failures through the message layer. The change
// marks are cleared only when every file was written and delivered, and a
// delivery that failed leaves the local files where they are.
#pragma once

#include "export/delivery/Levering.h"
#include "export/formats/Export_Stamgegevens.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace Export {

// What the export dialog hands to the run.
struct Exportkeuze {
    QString systeem;          // txtSysteem: "Verkoopboek", ...
    QString dagboektype;      // txtDagboektype: "V", "I", "K", "B", "G" or "A"
    QString periodeSoort;     // txtPeriode: "1" month, "2" quarter, "3" year
    QString periodeTekst;     // the period box's text; "" when hidden
    int periodeNummer = 0;    // item data of the chosen entry; 0 when hidden
    bool periodeZichtbaar = true;
    QString jaarTekst;        // txtJaar as typed
};

// The period the export dialog proposes on activation: the month, quarter
// or year before today's. index is the list position (month - 1, quarter
// - 1; 0 for a year), jaar the year of that period.
struct Voorstel {
    int index = 0;
    int jaar = 0;
};
Voorstel Periode_Voorstel(const QString& periodeSoort, const QDate& vandaag);

// The year as a four-digit number; false for anything else.
bool Jaar_Lezen(const QString& tekst, int& jaar);

// "Kasboek - TUIN EN BOUW, Periode: Kwartaal 1-2012".
QString Run_Onderwerp(const Exportkeuze& keuze);

// The files one export run made, and what became of them.
struct Exportbestanden {
    QString administratieCode;
    QStringList journaal;  // full paths of the journal file(s)
};

// The checks of the period's lines, then the writer of the export target.
// The journal file(s) written; empty when nothing was written (a refused
// check, no lines, a target without a file, a failure: each told to the
// user). Klaar_Zetten_Bestand first renumbers every bank statement.
Exportbestanden Klaar_Zetten_Bestand(const Exportkeuze& keuze, int exactType);
Exportbestanden Klaar_Zetten_Bestand_Verkoop(const Exportkeuze& keuze, int exactType);

// The master-data base names: "000123_DEB_TUINEN".
QString Stamgegevens_Basisnaam(const QString& soort, const QString& code);

// The connection test of the installation's FTP account; tells the user
// when it fails.
bool Controleer_FTP_Verbinding();
// Puts the file into the server folder under its own file name and removes
// the local copy. A failure is told to the user with the place where the
// file still is. voortgang may be empty.
bool Upload_File(const QString& bestand, const Levering::Voortgang& voortgang);

// The master-data files of the journal, each uploaded. The list holds the
// journal file's name and every master-data file that was delivered, one
// per line ending in CR LF; niet_geleverd gets the name of each file that
// could not be written or uploaded. geleverd gets the rows of each file
// that was delivered.
QString Klaar_Zetten_Bestanden_Rest(const QString& dagboektype, const QString& journaalbestand,
                                    const QString& code, const Levering::Voortgang& voortgang,
                                    QStringList& niet_geleverd, QList<Geschreven_Rijen>& geleverd);

// The notice of put-ready files: over SMTP when the settings name all of
// "Email_Type", "SMTP_Server" and "Email_Afzender", else through the mail
// program. The route's own answer.
bool Send_By_SMTP();
bool Sendmail(const Exportkeuze& keuze, const QString& tekst);
bool SendMail_SMTP(const Exportkeuze& keuze, const QString& tekst);
bool SendMail_Geen_Outlook(const Exportkeuze& keuze, const QString& tekst);
// The journal file(s) with the master-data files of the journal (written
// here under the administration's full name) in one message of the mail
// program. False when a file could not be written or the mail program
// could not take the message. geschreven gets the rows of the master-data
// files written.
bool SendMail_Geen_Outlook_Client(const Exportkeuze& keuze, const QStringList& journaal,
                                  QList<Geschreven_Rijen>& geschreven);
// One master-data file of the program folder in a message of the mail
// program ("Importbestand - TUIN EN BOUW, Debiteuren").
bool SendMail_Outlook_Bestand(const QString& relatiewoord, const QString& basisnaam);

// Clears the change marks of the rows the delivered master-data files
// carry: a sales export's debtors, a purchase export's creditors and the
// ledger accounts of every journal's export. A row that no longer holds
// the values its file was written with was changed during the delivery;
// it keeps its marks and goes with the next export. One transaction.
void Markeringen_Wissen(const QList<Geschreven_Rijen>& geleverd);

// The whole run after the dialog's period check, by installation. A run
// that delivered some of its files and not others ends by saying which went
// and how the rest goes; one whose marks could not be cleared says that the
// files went and that the next export sends their rows again.
void Exporteren(const Exportkeuze& keuze, const Levering::Voortgang& voortgang);

}  // namespace Export
