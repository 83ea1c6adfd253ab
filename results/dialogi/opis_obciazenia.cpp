#include "results/dialogi/opis_obciazenia.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "common/komunikat.h"
#include "common/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/atrybuty.h"
#include "results/dialogi/otoczenie_dialogow.h"
#include "results/dialogi/wykluczenia.h"
#include "results/dialogi/zalezny.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

std::string PokazMnoznik(double v) { return TekstMnoznika(FormatujWartosc(0, 4, 2, v)); }

const TSchematObciazen* Rekord(std::int32_t v) {
  const auto& s = Stan().SchematyWariantow;
  return v >= 1 && static_cast<std::size_t>(v) <= s.size() ? &s[static_cast<std::size_t>(v - 1)] : nullptr;
}

double Wartosc(const std::vector<double>& t, std::int32_t v) {
  return v >= 1 && static_cast<std::size_t>(v) <= t.size() ? t[static_cast<std::size_t>(v - 1)] : 1.0;
}

}  // namespace

TFormOpisObc::TFormOpisObc() : Form("TFormOpisObc") {
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetClientSize(330, 250);
  LabelOpis.SetCaption("Opis słowny wariantu");
  LabelOpis.SetBounds(8, 8, 120, 13);
  EditOpis.SetBounds(8, 24, 230, 21);
  EditOpis.SetHint("Słowny opis wariantu");
  GroupBoxMnozniki.SetCaption(" Mnożniki ");
  GroupBoxMnozniki.SetBounds(8, 56, 150, 150);
  LabelObciazenia.SetCaption("Obciążenia");
  LabelObciazenia.SetBounds(8, 16, 60, 13);
  EditPlus.SetBounds(8, 32, 50, 21);
  EditPlus.SetHint("Wartość mnożnika \"dodatniego\"");
  UpDownPlus.SetBounds(58, 32, 15, 21);
  EditMinus.SetBounds(8, 58, 50, 21);
  EditMinus.SetHint("Wartość mnożnika \"ujemnego\"");
  UpDownMinus.SetBounds(58, 58, 15, 21);
  LabelMnoznik.SetCaption("Mnożnik");
  LabelMnoznik.SetBounds(8, 86, 50, 13);
  LabelDynamiczny.SetCaption("dynamiczny");
  LabelDynamiczny.SetBounds(8, 100, 60, 13);
  EditDyn.SetBounds(8, 116, 50, 21);
  EditDyn.SetHint("Wartość mnożnika udziału");
  UpDownDyn.SetBounds(58, 116, 15, 21);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelMnoznik, &LabelDynamiczny, &EditDyn, &UpDownDyn})
    c->SetVisible(false);
  GroupBoxAtrybut.SetCaption(" Atrybut ");
  GroupBoxAtrybut.SetBounds(166, 56, 150, 120);
  const char* wybory[] = {"Wyłączony", "Stały", "Zmienny", "Warunkowy", "Zależny od"};
  ui::RadioButton* przyciski[] = {&RadioButtonWylaczony, &RadioButtonStaly, &RadioButtonZmienny,
                                  &RadioButtonWarunkowy, &RadioButtonZalezny};
  for (int i = 0; i < 5; ++i) {
    przyciski[i]->SetCaption(wybory[i]);
    przyciski[i]->SetBounds(8, 16 + 20 * i, 120, 17);
  }
  CheckBoxNoweMnozniki.SetCaption("Nowe mnożniki obciążenia");
  CheckBoxNoweMnozniki.SetBounds(8, 56, 160, 17);
  CheckBoxNoweMnozniki.SetVisible(false);
  LabelGrupa.SetCaption("Grupa wykluczeń:  1");
  LabelGrupa.SetBounds(166, 182, 110, 13);
  LabelGrupa.SetVisible(false);
  ComboBoxGrupa.Style = ui::csDropDownList;
  ComboBoxGrupa.SetBounds(266, 178, 44, 21);
  ComboBoxGrupa.SetVisible(false);
  ButtonTabela.SetCaption("Tabela wykluczeń");
  ButtonTabela.SetBounds(166, 204, 110, 25);
  ButtonTabela.SetVisible(false);
  LabelZalezny.SetBounds(166, 182, 150, 13);
  LabelZalezny.SetVisible(false);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetBounds(8, 212, 140, 13);
  LabelEnter.SetVisible(false);
  ButtonPorada.SetCaption("?");
  ButtonPorada.SetHint("Porada");
  ButtonPorada.SetBounds(246, 8, 25, 25);
  ButtonAnuluj.SetCaption("Anuluj");
  ButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  ButtonAnuluj.SetBounds(166, 232 - 8, 70, 25);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamykanie okna i zapamiętanie danych");
  ButtonOK.SetBounds(246, 232 - 8, 70, 25);
  EditPlus.SetText("1,0");
  EditMinus.SetText("1,0");
  EditDyn.SetText("1,0");

  OnShow = [this](ui::Component*) { FormShow(); };
  RadioButtonWylaczony.OnClick = [this](ui::Component*) { RadioButtonWylaczonyClick(); };
  RadioButtonStaly.OnClick = [this](ui::Component*) { RadioButtonStalyClick(); };
  RadioButtonZmienny.OnClick = [this](ui::Component*) { RadioButtonStalyClick(); };
  RadioButtonWarunkowy.OnClick = [this](ui::Component*) { RadioButtonWarunkowyClick(); };
  RadioButtonZalezny.OnClick = [this](ui::Component*) { RadioButtonZaleznyClick(); };
  CheckBoxNoweMnozniki.OnClick = [this](ui::Component*) { CheckBoxNoweMnozniki_Click(); };
  EditPlus.OnChange = [this](ui::Component*) { EditMinus.SetText(EditPlus.Text()); };
  for (ui::Edit* e : {&EditPlus, &EditMinus, &EditDyn})
    e->OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { EditMnoznikKeyPress(k); };
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      ButtonOK.SetFocus();
      k = 0;
    }
  };
  UpDownPlus.OnClick = [this](ui::Component*, ui::UDBtnType b) { Strzalka(EditPlus, b == ui::btNext); };
  UpDownMinus.OnClick = [this](ui::Component*, ui::UDBtnType b) { Strzalka(EditMinus, b == ui::btNext); };
  UpDownDyn.OnClick = [this](ui::Component*, ui::UDBtnType b) { Strzalka(EditDyn, b == ui::btNext); };
  ButtonTabela.OnClick = [this](ui::Component*) { ButtonTabelaClick(); };
  ButtonPorada.OnClick = [](ui::Component*) { PokazOpisHasla(2, "Atrybuty i mnożniki wg PN-B"); };
  ButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { ButtonOKKeyPress(k); };
}

std::int32_t TFormOpisObc::Edytowany() const {
  const Wyniki& w = Stan();
  return w.WariantyEdytowane.size() == 1 ? w.WariantyEdytowane[0] : w.BiezacyWariant;
}

int TFormOpisObc::Wybor() const {
  const ui::RadioButton* p[] = {&RadioButtonWylaczony, &RadioButtonStaly, &RadioButtonZmienny, &RadioButtonWarunkowy,
                                &RadioButtonZalezny};
  for (int i = 0; i < 5; ++i)
    if (p[i]->Checked()) return i;
  return -1;
}

void TFormOpisObc::FormShow() {
  Wyniki& w = Stan();
  if (Sufler().PokazSuflera) PokazOpisHasla(1, "Mnożnik obciążenia");
  if (w.Plik("DEN", 1).Istnieje())
    Komunikat("INFORMACJA", "Są zdefiniowane kombinacje EN", "Można zmienić tylko mnożnik");
  if (w.WariantyEdytowane.empty()) {
    w.WariantyEdytowane = {w.BiezacyWariant};
    const std::int32_t b = w.BiezacyWariant;
    const bool warunkowy = b >= 1 && static_cast<std::size_t>(b) <= w.AtrybutyWariantow.size() &&
                           std::abs(w.AtrybutyWariantow[b - 1]) == AtrWarunkowy;
    if (!warunkowy) RadioButtonWarunkowy.SetVisible(false);
  }
  const std::size_t ile = w.WariantyEdytowane.size();
  RadioButtonWarunkowy.SetEnabled(ile > 1);
  RadioButtonZalezny.SetEnabled(false);

  CzytajSchematyWariantow();
  const bool zawszeDynamiczny = BajtNaglowka(w.NaglowekZadania, OgDynamicznyZawsze) != 0;
  bool dynamiczny = false;
  for (const TSchematObciazen& r : w.SchematyWariantow) {
    if (r.Atrybut >= AtrZmienny && r.Atrybut <= AtrZalezny && ile == 1) RadioButtonZalezny.SetEnabled(true);
    if (r.Mnoznik[2] != 1.0f || zawszeDynamiczny) dynamiczny = true;
  }
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelMnoznik, &LabelDynamiczny, &EditDyn, &UpDownDyn})
    c->SetVisible(dynamiczny);

  const std::int32_t pierwszy = w.WariantyEdytowane[0];
  if (ile == 1) {
    if (const TSchematObciazen* r = Rekord(pierwszy)) EditOpis.SetText(r->Nazwa.Tekst());
  } else {
    EditOpis.SetVisible(false);
    LabelOpis.SetCaption("Liczba zmienianych wariantów: " + std::to_string(ile));
    LabelOpis.SetTop(LabelOpis.Top() + 24);
    bool rozne = false;
    for (std::int32_t v : w.WariantyEdytowane)
      if (Wartosc(w.MnoznikiDodatnie, v) != Wartosc(w.MnoznikiDodatnie, pierwszy) ||
          Wartosc(w.MnoznikiUjemne, v) != Wartosc(w.MnoznikiUjemne, pierwszy))
        rozne = true;
    if (rozne) {
      CheckBoxNoweMnozniki.SetVisible(true);
      CheckBoxNoweMnozniki.SetChecked(false);
      GroupBoxMnozniki.SetVisible(false);
    }
  }

  if (const TSchematObciazen* r = Rekord(pierwszy)) {
    switch (r->Atrybut) {
      case AtrWylaczony: RadioButtonWylaczony.SetChecked(true); break;
      case AtrStaly: RadioButtonStaly.SetChecked(true); break;
      case AtrZmienny: RadioButtonZmienny.SetChecked(true); break;
      case AtrWarunkowy: RadioButtonWarunkowy.SetChecked(true); break;
      case AtrZalezny:
        if (ile == 1) RadioButtonZalezny.SetChecked(true);
        break;
      default: break;
    }
  }

  EditPlus.SetText(PokazMnoznik(Wartosc(w.MnoznikiDodatnie, pierwszy)));
  EditMinus.SetText(PokazMnoznik(Wartosc(w.MnoznikiUjemne, pierwszy)));
  EditDyn.SetText(PokazMnoznik(Wartosc(w.MnoznikiDynamiczne, pierwszy)));

  if (Otoczenie().FokusNaOK)
    ButtonOK.SetFocus();
  else if (EditOpis.Visible())
    EditOpis.SetFocus();
}

void TFormOpisObc::RadioButtonWylaczonyClick() {
  LabelZalezny.SetVisible(false);
  Stan().ListaZaleznosci.clear();
  LabelGrupa.SetVisible(false);
  GroupBoxMnozniki.SetVisible(false);
  ButtonTabela.SetVisible(false);
  ComboBoxGrupa.SetVisible(false);
  ButtonOK.SetFocus();
}

void TFormOpisObc::RadioButtonStalyClick() {
  LabelZalezny.SetVisible(false);
  Stan().ListaZaleznosci.clear();
  LabelGrupa.SetVisible(false);
  ButtonTabela.SetVisible(false);
  ComboBoxGrupa.SetVisible(false);
  GroupBoxMnozniki.SetVisible(!CheckBoxNoweMnozniki.Visible() || CheckBoxNoweMnozniki.Checked());
  ButtonOK.SetFocus();
}

void TFormOpisObc::RadioButtonWarunkowyClick() {
  Wyniki& w = Stan();
  LabelZalezny.SetVisible(false);
  w.ListaZaleznosci.clear();
  if (w.WariantyEdytowane.size() == 1) {
    RadioButtonWarunkowy.SetEnabled(false);
    ButtonTabela.SetVisible(false);
    ComboBoxGrupa.SetVisible(false);
    if (const TSchematObciazen* r = Rekord(w.WariantyEdytowane[0])) LabelGrupa.SetCaption(OpisGrupWariantu(*r));
    LabelGrupa.SetVisible(true);
  } else {
    const int G = NajwyzszaGrupa();
    if (G == 0) {
      LabelGrupa.SetCaption("Grupa wykluczeń: 1");
      LabelGrupa.SetVisible(true);
      ComboBoxGrupa.SetVisible(false);
    } else {
      LabelGrupa.SetCaption("Grupa wykluczeń:  1");
      LabelGrupa.SetVisible(true);
      ComboBoxGrupa.Items().Clear();
      for (int g = 1; g <= G + 1; ++g) ComboBoxGrupa.Items().Add(std::to_string(g));
      int wybrana = G + 1;
      for (std::int32_t v : w.WariantyEdytowane)
        if (const TSchematObciazen* r = Rekord(v); r && r->Atrybut == AtrWarunkowy) {
          if (r->GrupyWykluczen[0] != 0) wybrana = r->GrupyWykluczen[0];
          break;
        }
      ComboBoxGrupa.SetItemIndex(wybrana - 1);
      ComboBoxGrupa.SetVisible(true);
      ButtonTabela.SetVisible(true);
    }
  }
  GroupBoxMnozniki.SetVisible(true);
  ButtonOK.SetFocus();
}

void TFormOpisObc::RadioButtonZaleznyClick() {
  Wyniki& w = Stan();
  GroupBoxMnozniki.SetVisible(true);
  LabelGrupa.SetVisible(false);
  ButtonTabela.SetVisible(false);
  ComboBoxGrupa.SetVisible(false);
  // The list of the variant being edited (the current one when the dialog
  // was opened for it).
  w.ListaZaleznosci.clear();
  if (const TSchematObciazen* r = Rekord(Edytowany())) w.ListaZaleznosci = ZapisanaListaZaleznosci(*r);
  {
    TFormWarunkowy d;
    d.SetLeft(MiejsceDialogow().X + 200);
    d.SetTop(Top() + RadioButtonZalezny.Top());
    d.ShowModal();
  }
  if (!w.ListaZaleznosci.empty()) {
    LabelZalezny.SetCaption(OpisListyZaleznosci(w.ListaZaleznosci));
    LabelZalezny.SetVisible(true);
  } else {
    RadioButtonZmienny.SetChecked(true);
  }
  ButtonOK.SetFocus();
}

void TFormOpisObc::CheckBoxNoweMnozniki_Click() { GroupBoxMnozniki.SetVisible(CheckBoxNoweMnozniki.Checked()); }

void TFormOpisObc::EditMnoznikKeyPress(ui::KeyChar& k) {
  if (k == '\r') {
    LabelEnter.SetVisible(false);
    ButtonOK.SetFocus();
    k = 0;
    return;
  }
  FiltrujKlawiszMnoznika(k);
  LabelEnter.SetVisible(true);
}

void TFormOpisObc::Strzalka(ui::Edit& pole, bool wGore) {
  double v = TekstNaLiczbe(pole.Text()) + (wGore ? 0.1 : -0.1);
  if (std::fabs(v) < Stan().ProgZera()) v = 0;
  pole.SetText(PokazMnoznik(v));
  LabelEnter.SetVisible(false);
  ButtonOK.SetFocus();
}

void TFormOpisObc::ButtonTabelaClick() {
  LabelGrupa.SetVisible(false);
  TFormWarunek t;
  PrzygotujDialog(t, 50, 50);
  if (t.ShowModal() == ui::mrOk && Otoczenie().OdswiezListeAtrybutow) Otoczenie().OdswiezListeAtrybutow();
}

bool TFormOpisObc::ZapiszAtrybutWariantu() {
  Wyniki& w = Stan();
  EdycjaAtrybutu e;
  e.Wybor = Wybor();
  e.Opis = EditOpis.Text();
  e.Plus = TekstNaLiczbe(EditPlus.Text());
  e.Minus = TekstNaLiczbe(EditMinus.Text());
  e.Dynamiczny = TekstNaLiczbe(EditDyn.Text());
  e.DynamicznyWidoczny = EditDyn.Visible();
  if (ComboBoxGrupa.Visible() && ComboBoxGrupa.ItemIndex() >= 0)
    e.GrupaZListy = std::atoi(ComboBoxGrupa.Items()[ComboBoxGrupa.ItemIndex()].c_str());
  e.GrupyWUzyciu = NajwyzszaGrupa() > 0;
  const bool zero = e.Plus == 0 || e.Minus == 0;
  // A task without variant records has nothing to store: no file is made.
  if (!zero && w.SchematyWariantow.empty()) return true;
  if (zero || !w.WariantyEdytowane.empty()) {
    // Keeps each variant's own multipliers when several with different ones
    // are edited and new multipliers were not asked for.
    const bool wlasne = CheckBoxNoweMnozniki.Visible() && !CheckBoxNoweMnozniki.Checked();
    std::vector<std::array<float, 3>> dawne;
    for (std::int32_t v : w.WariantyEdytowane) {
      const TSchematObciazen* r = Rekord(v);
      dawne.push_back(r ? std::array<float, 3>{r->Mnoznik[0], r->Mnoznik[1], r->Mnoznik[2]}
                        : std::array<float, 3>{1, 1, 1});
    }
    w.ListaZaleznosci = ListaMieszczacaSie(w.ListaZaleznosci);
    if (!::qd6::wyniki::ZapiszAtrybutWariantu(e)) {
      if (zero) {
        if (e.Plus == 0) EditPlus.SetText(TekstJedynki());
        if (e.Minus == 0) EditMinus.SetText(TekstJedynki());
        return false;
      }
      return true;
    }
    if (const TSchematObciazen* r = Rekord(w.WariantyEdytowane[0]);
        r && e.Plus != e.Minus && r->Mnoznik[1] == static_cast<float>(e.Plus))
      EditMinus.SetText(EditPlus.Text());
    if (wlasne) {
      for (std::size_t i = 0; i < w.WariantyEdytowane.size(); ++i) {
        const std::int32_t v = w.WariantyEdytowane[i];
        if (v < 1 || static_cast<std::size_t>(v) > w.SchematyWariantow.size()) continue;
        TSchematObciazen& r = w.SchematyWariantow[v - 1];
        for (int j = 0; j < 3; ++j) r.Mnoznik[j] = dawne[i][j];
        if (static_cast<std::size_t>(v) <= w.MnoznikiDodatnie.size()) w.MnoznikiDodatnie[v - 1] = r.Mnoznik[0];
        if (static_cast<std::size_t>(v) <= w.MnoznikiUjemne.size()) w.MnoznikiUjemne[v - 1] = r.Mnoznik[1];
        if (static_cast<std::size_t>(v) <= w.MnoznikiDynamiczne.size()) w.MnoznikiDynamiczne[v - 1] = r.Mnoznik[2];
      }
      ZapiszPlikiWariantow(false);
    }
    return true;
  }
  // "Nowa grupa" of the exclusion table left no variant to edit: the file is
  // only written again.
  ZapiszPlikiWariantow(false);
  return true;
}

void TFormOpisObc::ButtonOKClick() {
  if (!ZapiszAtrybutWariantu()) return;
  if (Otoczenie().UkryjEdytujListyAtrybutow) Otoczenie().UkryjEdytujListyAtrybutow();
  SetModalResult(ui::mrOk);
}

void TFormOpisObc::ButtonOKKeyPress(ui::KeyChar& k) {
  if (k == ui::VK_BACK) {
    PokazOpisHasla(2, "Atrybuty i mnożniki wg PN-B");
    k = 0;
    return;
  }
  if (Sufler().ButtonZamknijKeyPress) Sufler().ButtonZamknijKeyPress(k);
}

}  // namespace qd6::wyniki
