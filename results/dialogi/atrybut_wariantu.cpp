#include "results/dialogi/atrybut_wariantu.h"

#include <cstdlib>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/dialogi/wykluczenia.h"
#include "results/dialogi/zalezny.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

const TSchematObciazen* SchematWariantu(const Wyniki& w, std::int32_t v) {
  const auto& s = w.SchematyWariantow;
  return v >= 1 && static_cast<std::size_t>(v) <= s.size() ? &s[static_cast<std::size_t>(v - 1)] : nullptr;
}

std::int32_t EdytowanyWariant(const Wyniki& w) {
  return w.WariantyEdytowane.size() == 1 ? w.WariantyEdytowane[0] : w.BiezacyWariant;
}

void UstawWyboryAtrybutu(KontrolkiAtrybutu& k) {
  const char* wybory[] = {"Wyłączony", "Stały", "Zmienny", "Warunkowy", "Zależny od"};
  for (int i = 0; i < 5; ++i) k.Wybory[i]->SetCaption(wybory[i]);
}

int WybranyAtrybut(const std::array<const ui::RadioButton*, 5>& wybory) {
  for (int i = 0; i < 5; ++i)
    if (wybory[i]->Checked()) return i;
  return -1;
}

bool PrzygotujWarianty(Wyniki& w, KontrolkiAtrybutu& k) {
  ui::RadioButton& warunkowy = *k.Wybory[AtrWarunkowy];
  ui::RadioButton& zalezny = *k.Wybory[AtrZalezny];
  if (w.WariantyEdytowane.empty()) {
    w.WariantyEdytowane = {w.BiezacyWariant};
    const std::int32_t b = w.BiezacyWariant;
    const bool jestWarunkowy = b >= 1 && static_cast<std::size_t>(b) <= w.AtrybutyWariantow.size() &&
                               std::abs(w.AtrybutyWariantow[b - 1]) == AtrWarunkowy;
    if (!jestWarunkowy) warunkowy.SetVisible(false);
  }
  const std::size_t ile = w.WariantyEdytowane.size();
  warunkowy.SetEnabled(ile > 1);
  zalezny.SetEnabled(false);

  CzytajSchematyWariantow(w);
  const bool zawszeDynamiczny = BajtNaglowka(w.NaglowekZadania, OgDynamicznyZawsze) != 0;
  bool dynamiczny = false;
  for (const TSchematObciazen& r : w.SchematyWariantow) {
    if (r.Atrybut >= AtrZmienny && r.Atrybut <= AtrZalezny && ile == 1) zalezny.SetEnabled(true);
    if (r.Mnoznik[2] != 1.0f || zawszeDynamiczny) dynamiczny = true;
  }
  return dynamiczny;
}

bool PokazOpisWariantow(const Wyniki& w, KontrolkiAtrybutu& k) {
  const std::size_t ile = w.WariantyEdytowane.size();
  if (ile == 1) {
    if (const TSchematObciazen* r = SchematWariantu(w, w.WariantyEdytowane[0])) k.EditOpis.SetText(r->Nazwa.Tekst());
    return false;
  }
  k.EditOpis.SetVisible(false);
  k.LabelOpis.SetCaption("Liczba zmienianych wariantów: " + std::to_string(ile));
  k.LabelOpis.SetTop(k.LabelOpis.Top() + 24);
  return true;
}

void ZaznaczAtrybut(const Wyniki& w, KontrolkiAtrybutu& k) {
  const TSchematObciazen* r = SchematWariantu(w, w.WariantyEdytowane[0]);
  if (!r || r->Atrybut < AtrWylaczony || r->Atrybut > AtrZalezny) return;
  if (r->Atrybut == AtrZalezny && w.WariantyEdytowane.size() != 1) return;
  k.Wybory[r->Atrybut]->SetChecked(true);
}

void UstawFokusOtwarcia(Wyniki& w, KontrolkiAtrybutu& k) {
  if (w.Dialogi.FokusNaOK)
    k.ButtonOK.SetFocus();
  else if (k.EditOpis.Visible())
    k.EditOpis.SetFocus();
}

void UkryjZaleznyIGrupe(Wyniki& w, KontrolkiAtrybutu& k) {
  k.LabelZalezny.SetVisible(false);
  w.ListaZaleznosci.clear();
  k.LabelGrupa.SetVisible(false);
  k.ButtonTabela.SetVisible(false);
  k.ComboBoxGrupa.SetVisible(false);
}

void PokazGrupeWykluczen(Wyniki& w, KontrolkiAtrybutu& k, const char* podpisListy) {
  k.LabelZalezny.SetVisible(false);
  w.ListaZaleznosci.clear();
  if (w.WariantyEdytowane.size() == 1) {
    k.Wybory[AtrWarunkowy]->SetEnabled(false);
    k.ButtonTabela.SetVisible(false);
    k.ComboBoxGrupa.SetVisible(false);
    if (const TSchematObciazen* r = SchematWariantu(w, w.WariantyEdytowane[0]))
      k.LabelGrupa.SetCaption(OpisGrupWariantu(*r));
  } else {
    const int G = NajwyzszaGrupa(w);
    if (G == 0) {
      k.LabelGrupa.SetCaption("Grupa wykluczeń: 1");
      k.ComboBoxGrupa.SetVisible(false);
    } else {
      k.LabelGrupa.SetCaption(podpisListy);
      k.ComboBoxGrupa.Items().Clear();
      for (int g = 1; g <= G + 1; ++g) k.ComboBoxGrupa.Items().Add(std::to_string(g));
      int wybrana = G + 1;
      for (std::int32_t v : w.WariantyEdytowane)
        if (const TSchematObciazen* r = SchematWariantu(w, v); r && r->Atrybut == AtrWarunkowy) {
          if (r->GrupyWykluczen[0] != 0) wybrana = r->GrupyWykluczen[0];
          break;
        }
      k.ComboBoxGrupa.SetItemIndex(wybrana - 1);
      k.ComboBoxGrupa.SetVisible(true);
      k.ButtonTabela.SetVisible(true);
    }
  }
  k.LabelGrupa.SetVisible(true);
}

void WybierzZaleznosci(Wyniki& w, KontrolkiAtrybutu& k) {
  // The list of the variant being edited (the current one when the dialog
  // was opened for it).
  w.ListaZaleznosci.clear();
  if (const TSchematObciazen* r = SchematWariantu(w, EdytowanyWariant(w))) w.ListaZaleznosci = ZapisanaListaZaleznosci(*r);
  {
    TFormWarunkowy d(w);
    d.SetLeft(MiejsceDialogow(w).X + 200);
    d.SetTop(k.Okno.Top() + k.Wybory[AtrZalezny]->Top());
    d.ShowModal();
  }
  if (!w.ListaZaleznosci.empty()) {
    k.LabelZalezny.SetCaption(OpisListyZaleznosci(w.ListaZaleznosci));
    k.LabelZalezny.SetVisible(true);
  } else {
    k.Wybory[AtrZmienny]->SetChecked(true);
  }
  k.ButtonOK.SetFocus();
}

void OtworzTabeleWykluczen(Wyniki& w) {
  TFormWarunek t(w);
  PrzygotujDialog(w, t, 50, 50);
  if (t.ShowModal() == ui::mrOk && w.Dialogi.OdswiezListeAtrybutow) w.Dialogi.OdswiezListeAtrybutow();
}

bool KlawiszPolaMnoznika(ui::KeyChar& klawisz, ui::Label& enter, ui::Button& ok) {
  if (klawisz == '\r') {
    enter.SetVisible(false);
    ok.SetFocus();
    klawisz = 0;
    return false;
  }
  FiltrujKlawiszMnoznika(klawisz);
  enter.SetVisible(true);
  return true;
}

void UzupelnijGrupy(const Wyniki& w, EdycjaAtrybutu& e, const ui::ComboBox& grupa) {
  if (grupa.Visible() && grupa.ItemIndex() >= 0) e.GrupaZListy = std::atoi(grupa.Items()[grupa.ItemIndex()].c_str());
  e.GrupyWUzyciu = NajwyzszaGrupa(w) > 0;
}

}  // namespace qd6::wyniki
