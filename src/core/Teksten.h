// The program-wide user-interface texts: menu captions, window titles, column
// heads, VAT return labels and the fragments of validation messages. Filled
// once at start-up by Algemeen::Teksten_Initialiseren and only read after that.
#pragma once

#include <QString>

namespace Teksten {

// Each text is a C++17 inline variable, so every file that includes this header shares one object.
// Until Algemeen::Teksten_Initialiseren has run, each one reads as an empty string.
inline QString Tekst_Standaardwaarden;
inline QString Tekst_Crediteuren;
inline QString Tekst_Crediteur;
// Singular and plural forms, such as Tekst_Debiteuren and Tekst_Debiteur, are separate variables.
// Neither is made from the other, so both must be filled.
inline QString Tekst_Debiteuren;
inline QString Tekst_Debiteur;
inline QString Tekst_BTWCode;
inline QString Tekst_Dagboeknummer;
inline QString Tekst_Dagboektype;
inline QString Tekst_Menu_Grootboekrekening;
inline QString Tekst_Grootboekrekening;
inline QString Tekst_Grootboekrekeningen;
inline QString Tekst_Administraties;
inline QString Tekst_Administratie_Selecteren;
inline QString Tekst_Importeren;
inline QString Tekst_Administratie_Leegmaken;
inline QString Tekst_Gegevens_Verwijderen;
// Takes the program title at the moment the texts are filled. A later change to the title reaches
// this text only when the texts are filled again.
inline QString Tekst_Afsluiten;
inline QString Tekst_Bewerken;
inline QString Tekst_Beheer;
inline QString Tekst_Administratie;
inline QString Tekst_Verkoopboek;
inline QString Tekst_Inkoopboek;
inline QString Tekst_Kasboek;
inline QString Tekst_BTWAangifte;
inline QString Tekst_Exporteren;
inline QString Tekst_Downloaden;
inline QString Tekst_Venster;
inline QString Tekst_Info;
inline QString Tekst_Bestand;
inline QString Tekst_Knippen;
inline QString Tekst_Kopieren;
inline QString Tekst_Plakken;
inline QString Tekst_Trapsgewijs;
inline QString Tekst_Naast_Elkaar;
inline QString Tekst_Boven_Elkaar;
inline QString Tekst_Pictogrammen_Schikken;
inline QString Tekst_Afdrukken;
inline QString Tekst_Omschrijving;
inline QString Tekst_Perc;
// The VAT labels below are plain texts like the rest. Nothing here links a label to a VAT code row
// or to an amount.
inline QString Tekst_BTW_Geen;
inline QString Tekst_Te_Betalen_BTW_6;
inline QString Tekst_Te_Vorderen_BTW_6;
inline QString Tekst_BTW_Forfait_12;
inline QString Tekst_Te_Betalen_BTW_19;
inline QString Tekst_Te_Vorderen_BTW_19;
inline QString Tekst_Te_Betalen_BTW_0;
inline QString Tekst_Te_Vorderen_BTW_0;
inline QString Tekst_Waarde_En_Omschrijving;
inline QString Tekst_Wijzigen;
inline QString Tekst_Toevoegen;
inline QString Tekst_Nieuw;
inline QString Tekst_Naam;
// Start-up fills the texts before it refuses a second instance, so a message built from them at
// that step finds them set.
inline QString Tekst_Program_Al_Opgestart;
inline QString Tekst_Overzicht;
inline QString Tekst_Geen;
inline QString Tekst_Periode;
inline QString Tekst_Export_Periode;
inline QString Tekst_Afwijkend_Boekjaar;
inline QString Tekst_Eerste_Periode;
inline QString Tekst_Gebroken_Boekjaar;
inline QString Tekst_Geschikt_Voor;
inline QString Tekst_Weet_U_Zeker;
inline QString Tekst_Wilt_Verwijderen;
inline QString Tekst_Boek;
inline QString Tekst_Datum_Van;
inline QString Tekst_Tm;
inline QString Tekst_Selectie;
inline QString Tekst_Keuze;
inline QString Tekst_Bestand_Emailen;
inline QString Tekst_Bestand_Aanmaken;
inline QString Tekst_Maand;
inline QString Tekst_Jaar;
inline QString Tekst_Kwartaal;
inline QString Tekst_Verkoopfacturen;
inline QString Tekst_Verkoopfactuur;
inline QString Tekst_Datum;
inline QString Tekst_Factuurnr;
inline QString Tekst_Deb_Nr;
inline QString Tekst_Bedrag_Incl_BTW;
inline QString Tekst_Gr_Boek_Rek;
inline QString Tekst_Bedrag_BTW;
inline QString Tekst_Inkoopfacturen;
inline QString Tekst_Inkoopfactuur;
inline QString Tekst_Cred_Nr;
inline QString Tekst_Bedrag_Excl_BTW;
inline QString Tekst_Kasboek_Boekstuknummer;
inline QString Tekst_Kasboek_Boekstuknummers;
inline QString Tekst_Boekst_Nr;
inline QString Tekst_Fact;
inline QString Tekst_Deb;
inline QString Tekst_Cred;
inline QString Tekst_Ontvangst_Incl_BTW;
inline QString Tekst_Uitgave_Incl_BTW;
inline QString Tekst_Ontv_Incl_BTW;
inline QString Tekst_Uitg_Incl_BTW;
inline QString Tekst_Gr_Bk;
inline QString Tekst_BTW_C;
// Each section label is a separate variable. The lettered ones are not derived from
// Tekst_Rubriek_1 or Tekst_Rubriek_5, so changing one leaves the others as they were filled.
inline QString Tekst_Rubriek_1;
inline QString Tekst_Rubriek_1a;
inline QString Tekst_Rubriek_1b;
inline QString Tekst_Rubriek_1d;
inline QString Tekst_Rubriek_1e;
inline QString Tekst_Rubriek_5;
inline QString Tekst_Rubriek_5a;
inline QString Tekst_Rubriek_5b;
inline QString Tekst_Rubriek_5c;
inline QString Tekst_Rubriek_5g_Terug;
inline QString Tekst_Rubriek_5g_Betalen;
inline QString Tekst_Bedrag_Omzetbelasting;
inline QString Tekst_Omzetbelasting;
inline QString Tekst_Verwijderen;
inline QString Tekst_Systeem_Info;
inline QString Tekst_Nummer_En_Naam;
inline QString Tekst_Nummer;
inline QString Tekst_Bankrekeningnummer;
// These fragments, like the other texts, are only read after start-up. Anything that changes one
// at run time changes it for every reader at once.
inline QString Tekst_Moet_Worden_Ingevuld;
inline QString Tekst_Is_Onjuist;
inline QString Tekst_Moet_Worden_Geselecteerd;
inline QString Tekst_Is_Reeds_Aanwezig;
inline QString Tekst_Einde_Bereikt;
inline QString Tekst_Begin_Bereikt;
inline QString Tekst_Nieuwe_Grootboekrekening;
inline QString Tekst_Nieuwe_BTWCode;
inline QString Tekst_Nieuwe_Debiteur;
inline QString Tekst_Nieuwe_Crediteur;
inline QString Tekst_BTW_Percentage;
inline QString Tekst_BTW_Percentage_Grenzen;
// The main window sets the menu captions it takes from these texts once it has loaded. A text
// filled or changed after that does not alter a caption already shown.
inline QString Tekst_Extra_Selectiecriteria;

}  // namespace Teksten

namespace Algemeen {

// Fills every text. Tekst_Afsluiten takes the program title as it stands now.
void Teksten_Initialiseren();

}  // namespace Algemeen
