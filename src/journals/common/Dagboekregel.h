// The entry row of a journal overview: its fields in tab order, each with
// its check. Enter in a field (without Shift, Ctrl or Alt) runs the field's
// check and, when it passes, moves to the next field; in the last field it
// runs the last field's check, then the whole-row check, then the insert.
// The toolbar's "Toevoegen" runs the whole-row check and the insert.
//
//   regel.Veld(txtDatum, [this] { return Controleer_Datum(); });
//   regel.Veld(txtBoekstuknr, [this] { return Controleer_Boekstuknr(); });
//   regel.Veld(cboOmschrijving);                      // no check
//   ...
//   regel.Veld(txtBTWBedrag, [this] { return Controleer_BedragBTW(); });
//   regel.Controlevolgorde({txtBoekstuknr, txtDatum, ...});  // when it differs
//   regel.Voltooien([this] { Invoegen(); });
//
// The whole-row check runs the checks in their order and stops at the first
// that fails; that check has told the user and put the focus on its field.
// Fields keep their own KeyDown handlers; those run as well.
#pragma once

#include "platform/controls/Invoerregel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class Dagboekregel : public QObject {
public:
    using Controle = Invoerregel::Controle;

    explicit Dagboekregel(QObject* ouder = nullptr);

    // Adds the next field of the row; an empty check always passes.
    template <typename Besturing>
    void Veld(Besturing* veld, Controle controle = {})
    {
        velden_.append({veld, std::move(controle), [veld](Invoerregel& regel, Controle c, Invoerregel::Vervolg v) {
                             regel.Veld(veld, std::move(c), std::move(v));
                         }});
    }

    // The order of the whole-row check, when it is not the tab order. Fields
    // left out are not checked by it.
    void Controlevolgorde(const QList<QWidget*>& velden);

    // Connects Enter of every field added and sets the tab order; invoegen
    // runs once the whole row has passed.
    void Voltooien(std::function<void()> invoegen);

    bool Controleer_Invoer() const;
    // The whole-row check and, when it passes, the insert. True when the
    // insert ran.
    bool Toevoegen();

    QList<QWidget*> Velden() const;

private:
    struct Regelveld {
        QPointer<QWidget> veld;
        Controle controle;
        std::function<void(Invoerregel&, Controle, Invoerregel::Vervolg)> koppelen;
    };

    QList<Regelveld> velden_;
    QList<QPointer<QWidget>> volgorde_;
    bool eigenVolgorde_ = false;
    std::function<void()> invoegen_;
    Invoerregel* invoerregel_;
};
