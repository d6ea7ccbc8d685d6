// The controls that a journal overview's entry row and a journal edit form
// both have, made by the journal's own form: the heading, the toolbar and
// the fields of one journal line with the names beside its codes.
#pragma once

class Keuzelijst;
class Opdrachtknop;
class QLabel;
class Tekstvak;
class Vinkvak;
class Werkbalk;

struct Dagboekvelden {
    QLabel* lblKop = nullptr;
    Tekstvak* txtDatum = nullptr;
    Tekstvak* txtBoekstuknr = nullptr;
    Keuzelijst* cboOmschrijving = nullptr;
    Tekstvak* txtBedraginclBTW = nullptr;
    Keuzelijst* cboGrootboekrekening = nullptr;
    Tekstvak* txtGrootboekrekening = nullptr;
    Vinkvak* chkBTWVerplicht = nullptr;
    Keuzelijst* cboBTWCode = nullptr;
    Tekstvak* txtBTWCode = nullptr;
    Tekstvak* txtBTWBedrag = nullptr;
    Opdrachtknop* cmdGrootboek = nullptr;
    Opdrachtknop* cmdBTWCode = nullptr;
    Werkbalk* Toolbar1 = nullptr;
};
