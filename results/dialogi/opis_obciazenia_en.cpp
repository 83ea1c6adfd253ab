#include "results/dialogi/opis_obciazenia_en.h"

#include <algorithm>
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

std::string PokazCzynnik(double v) { return TekstMnoznika(FormatujLiczbe(Liczby().MiejscaDziesietneList, v)); }

std::string Stala(const char* tekst) { return UstawSeparatorDziesietny(tekst, Liczby().KropkaDziesietna); }

const TSchematObciazen* Rekord(std::int32_t v) {
  const auto& s = Stan().SchematyWariantow;
  return v >= 1 && static_cast<std::size_t>(v) <= s.size() ? &s[static_cast<std::size_t>(v - 1)] : nullptr;
}

// The EN factors of variant v in the store, made present when missing.
TWspolczynnikiEN* Czynniki(std::int32_t v) {
  Wyniki& w = Stan();
  if (v < 1) return nullptr;
  const std::size_t n = std::max(w.SchematyWariantow.size(), static_cast<std::size_t>(std::max(0, w.LiczbaWariantow())));
  if (static_cast<std::size_t>(v) > n) return nullptr;
  if (w.MnoznikiWariantowEN.size() < n) w.MnoznikiWariantowEN.resize(n, TWspolczynnikiEN{});
  return &w.MnoznikiWariantowEN[static_cast<std::size_t>(v - 1)];
}

double Dynamiczny(std::int32_t v) {
  const auto& d = Stan().MnoznikiDynamiczne;
  if (v >= 1 && static_cast<std::size_t>(v) <= d.size()) return d[static_cast<std::size_t>(v - 1)];
  const TSchematObciazen* r = Rekord(v);
  return r ? r->Mnoznik[2] : 1.0;
}

}  // namespace

TFormOpisObcEN::TFormOpisObcEN() : Form("TFormOpisObcEN") {
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetClientSize(350, 270);
  LabelOpis.SetCaption("Słowny opis wariantu");
  LabelOpis.SetBounds(8, 8, 120, 13);
  EditOpis.SetBounds(8, 24, 240, 21);
  GroupBoxAtrybut.SetCaption(" Atrybut ");
  GroupBoxAtrybut.SetBounds(8, 56, 130, 120);
  const char* wybory[] = {"Wyłączony", "Stały", "Zmienny", "Warunkowy", "Zależny od"};
  ui::RadioButton* przyciski[] = {&RadioButtonWylaczony, &RadioButtonStaly, &RadioButtonZmienny,
                                  &RadioButtonWarunkowy, &RadioButtonZalezny};
  for (int i = 0; i < 5; ++i) {
    przyciski[i]->SetCaption(wybory[i]);
    przyciski[i]->SetBounds(8, 16 + 20 * i, 110, 17);
  }
  GroupBoxMnozniki.SetBounds(146, 56, 196, 170);
  LabelMn.SetCaption("Mnożnik obciążenia");
  LabelMn.SetBounds(8, 10, 110, 13);
  EditMn.SetBounds(8, 26, 50, 21);
  UpDownMn.SetBounds(58, 26, 15, 21);
  LabelRed.SetCaption("Współczynnik redukcji");
  LabelRed.SetBounds(8, 52, 120, 13);
  EditRed.SetBounds(8, 68, 50, 21);
  UpDownRed.SetBounds(58, 68, 15, 21);
  LabelTez.SetCaption("Też 1,0");
  LabelTez.SetBounds(80, 72, 50, 13);
  CheckBoxKorzystne.SetCaption("Obciążenie korzystne");
  CheckBoxKorzystne.SetBounds(8, 96, 150, 17);
  CheckBoxWiodacy.SetCaption("Wiodący");
  CheckBoxWiodacy.SetBounds(8, 96, 80, 17);
  CheckBoxWiodacy.SetVisible(false);
  CheckBoxScianki.SetCaption("Ścianki");
  CheckBoxScianki.SetBounds(96, 96, 80, 17);
  CheckBoxScianki.SetVisible(false);
  LabelDyn.SetCaption("Mnożnik dynamiczny");
  LabelDyn.SetBounds(8, 120, 120, 13);
  EditDyn.SetBounds(8, 136, 50, 21);
  UpDownDyn.SetBounds(58, 136, 15, 21);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelDyn, &EditDyn, &UpDownDyn}) c->SetVisible(false);
  ComboBoxGrupa.Style = ui::csDropDownList;
  ComboBoxGrupa.SetBounds(100, 182, 44, 21);
  ComboBoxGrupa.SetVisible(false);
  LabelGrupa.SetCaption("Grupa wykluczeń");
  LabelGrupa.SetBounds(8, 186, 90, 13);
  LabelGrupa.SetVisible(false);
  ButtonTabela.SetCaption("Tabela wykluczeń");
  ButtonTabela.SetBounds(8, 208, 110, 25);
  ButtonTabela.SetVisible(false);
  LabelZalezny.SetBounds(8, 186, 130, 13);
  LabelZalezny.SetVisible(false);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetBounds(146, 230, 140, 13);
  LabelEnter.SetVisible(false);
  ButtonPorada.SetCaption("?");
  ButtonPorada.SetBounds(256, 8, 25, 25);
  ButtonAnuluj.SetCaption("Anuluj");
  ButtonAnuluj.SetBounds(190, 240, 70, 25);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetBounds(270, 240, 70, 25);

  OnShow = [this](ui::Component*) { FormShow(); };
  RadioButtonWylaczony.OnClick = [this](ui::Component*) { RadioButtonWylaczonyClick(); };
  RadioButtonStaly.OnClick = [this](ui::Component*) { RadioButtonStalyClick(); };
  RadioButtonZmienny.OnClick = [this](ui::Component*) { RadioButtonZmiennyClick(); };
  RadioButtonWarunkowy.OnClick = [this](ui::Component*) { RadioButtonWarunkowyClick(); };
  RadioButtonZalezny.OnClick = [this](ui::Component*) { RadioButtonZaleznyClick(); };
  CheckBoxKorzystne.OnClick = [this](ui::Component*) { CheckBoxKorzystneClick(); };
  CheckBoxScianki.OnClick = [this](ui::Component*) { CheckBoxSciankiClick(); };
  EditMn.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { PoleKeyPress(k, true); };
  EditRed.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { PoleKeyPress(k, true); };
  EditDyn.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { PoleKeyPress(k, false); };
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      ButtonOK.SetFocus();
      k = 0;
    }
  };
  UpDownMn.OnClick = [this](ui::Component*, ui::UDBtnType b) { Strzalka(EditMn, 0, b == ui::btNext); };
  UpDownRed.OnClick = [this](ui::Component*, ui::UDBtnType b) { Strzalka(EditRed, 1, b == ui::btNext); };
  UpDownDyn.OnClick = [this](ui::Component*, ui::UDBtnType b) { Strzalka(EditDyn, 2, b == ui::btNext); };
  ButtonTabela.OnClick = [this](ui::Component*) { ButtonTabelaClick(); };
  ButtonPorada.OnClick = [](ui::Component*) { PokazOpisHasla(2, "Atrybuty i mnożniki wg PN-EN"); };
  ButtonAnuluj.OnClick = [this](ui::Component*) { ButtonAnulujClick(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { ButtonOKKeyPress(k); };
}

std::int32_t TFormOpisObcEN::Wzorcowy() const {
  const Wyniki& w = Stan();
  if (w.WariantyEdytowane.empty() ||
      std::find(w.WariantyEdytowane.begin(), w.WariantyEdytowane.end(), w.BiezacyWariant) != w.WariantyEdytowane.end())
    return w.BiezacyWariant;
  return w.WariantyEdytowane[0];
}

int TFormOpisObcEN::Wybor() const {
  const ui::RadioButton* p[] = {&RadioButtonWylaczony, &RadioButtonStaly, &RadioButtonZmienny, &RadioButtonWarunkowy,
                                &RadioButtonZalezny};
  for (int i = 0; i < 5; ++i)
    if (p[i]->Checked()) return i;
  return -1;
}

void TFormOpisObcEN::FormShow() {
  Wyniki& w = Stan();
  if (Sufler().PokazSuflera) PokazOpisHasla(1, "Mnożnik obciążenia wg EN");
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
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelDyn, &EditDyn, &UpDownDyn}) c->SetVisible(dynamiczny);

  const std::int32_t pierwszy = w.WariantyEdytowane[0];
  if (ile == 1) {
    if (const TSchematObciazen* r = Rekord(pierwszy)) EditOpis.SetText(r->Nazwa.Tekst());
  } else {
    EditOpis.SetVisible(false);
    LabelOpis.SetCaption("Liczba zmienianych wariantów: " + std::to_string(ile));
    LabelOpis.SetTop(LabelOpis.Top() + 24);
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

  if (const TSchematObciazen* r = Rekord(Wzorcowy())) {
    CheckBoxWiodacy.SetChecked(r->Wiodacy != 0);
    ciszaScianek_ = true;
    CheckBoxScianki.SetChecked(r->Scianki != 0);
    ciszaScianek_ = false;
  }

  if (Otoczenie().FokusNaOK)
    ButtonOK.SetFocus();
  else if (EditOpis.Visible())
    EditOpis.SetFocus();
}

void TFormOpisObcEN::WyczyscKorzystne() {
  ciszaKorzystne_ = true;
  CheckBoxKorzystne.SetChecked(false);
  ciszaKorzystne_ = false;
}

void TFormOpisObcEN::PokazCzynniki(bool staly) {
  const std::int32_t v = Wzorcowy();
  TWspolczynnikiEN* f = Czynniki(v);
  if (!f) return;
  // A default is written only where the factor is exactly 0.
  if (staly) {
    if (f->GammaStale == 0) f->GammaStale = 1.35;
    if (f->Ksi == 0) f->Ksi = 0.85;
    EditMn.SetText(PokazCzynnik(std::fabs(f->GammaStale)));
    EditRed.SetText(PokazCzynnik(f->Ksi));
  } else {
    if (f->GammaZmienne == 0) f->GammaZmienne = 1.5;
    if (f->Psi0 == 0) f->Psi0 = 0.7;
    EditMn.SetText(PokazCzynnik(std::fabs(f->GammaZmienne)));
    EditRed.SetText(PokazCzynnik(f->Psi0));
  }
  EditDyn.SetText(PokazCzynnik(Dynamiczny(v)));
}

void TFormOpisObcEN::RadioButtonWylaczonyClick() {
  LabelZalezny.SetVisible(false);
  Stan().ListaZaleznosci.clear();
  GroupBoxMnozniki.SetVisible(false);
  ButtonTabela.SetVisible(false);
  LabelGrupa.SetVisible(false);
  ComboBoxGrupa.SetVisible(false);
  ButtonOK.SetFocus();
}

void TFormOpisObcEN::RadioButtonStalyClick() {
  LabelZalezny.SetVisible(false);
  Stan().ListaZaleznosci.clear();
  GroupBoxMnozniki.SetVisible(true);
  ButtonTabela.SetVisible(false);
  LabelGrupa.SetVisible(false);
  ComboBoxGrupa.SetVisible(false);
  LabelTez.SetVisible(true);
  WyczyscKorzystne();
  CheckBoxKorzystne.SetVisible(true);
  CheckBoxWiodacy.SetVisible(false);
  CheckBoxScianki.SetVisible(false);
  PokazCzynniki(true);
  if (EditMn.Text() == TekstJedynki() && EditRed.Text() == TekstJedynki()) {
    ciszaKorzystne_ = true;
    CheckBoxKorzystne.SetChecked(true);
    ciszaKorzystne_ = false;
  }
  ButtonOK.SetFocus();
}

void TFormOpisObcEN::RadioButtonZmiennyClick() {
  LabelZalezny.SetVisible(false);
  Stan().ListaZaleznosci.clear();
  GroupBoxMnozniki.SetVisible(true);
  ButtonTabela.SetVisible(false);
  LabelGrupa.SetVisible(false);
  ComboBoxGrupa.SetVisible(false);
  LabelTez.SetVisible(false);
  CheckBoxKorzystne.SetVisible(false);
  CheckBoxWiodacy.SetVisible(true);
  CheckBoxScianki.SetVisible(true);
  PokazCzynniki(false);
  ButtonOK.SetFocus();
}

void TFormOpisObcEN::RadioButtonWarunkowyClick() {
  Wyniki& w = Stan();
  LabelZalezny.SetVisible(false);
  w.ListaZaleznosci.clear();
  LabelTez.SetVisible(false);
  if (w.WariantyEdytowane.size() == 1) {
    RadioButtonWarunkowy.SetEnabled(false);
    ButtonTabela.SetVisible(false);
    ComboBoxGrupa.SetVisible(false);
    if (const TSchematObciazen* r = Rekord(w.WariantyEdytowane[0])) LabelGrupa.SetCaption(OpisGrupWariantu(*r));
  } else {
    const int G = NajwyzszaGrupa();
    if (G == 0) {
      LabelGrupa.SetCaption("Grupa wykluczeń: 1");
      ComboBoxGrupa.SetVisible(false);
    } else {
      LabelGrupa.SetCaption("Grupa wykluczeń");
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
  LabelGrupa.SetVisible(true);
  GroupBoxMnozniki.SetVisible(true);
  CheckBoxKorzystne.SetVisible(false);
  CheckBoxWiodacy.SetVisible(true);
  CheckBoxScianki.SetVisible(false);
  PokazCzynniki(false);
  ButtonOK.SetFocus();
}

void TFormOpisObcEN::RadioButtonZaleznyClick() {
  Wyniki& w = Stan();
  GroupBoxMnozniki.SetVisible(true);
  PokazCzynniki(false);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelTez, &CheckBoxKorzystne, &CheckBoxWiodacy,
                                                            &CheckBoxScianki, &ButtonTabela, &LabelGrupa,
                                                            &ComboBoxGrupa})
    c->SetVisible(false);
  // The list of the variant being edited (the current one when the dialog
  // was opened for it).
  w.ListaZaleznosci.clear();
  const std::int32_t v = w.WariantyEdytowane.size() == 1 ? w.WariantyEdytowane[0] : w.BiezacyWariant;
  if (const TSchematObciazen* r = Rekord(v)) w.ListaZaleznosci = ZapisanaListaZaleznosci(*r);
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

void TFormOpisObcEN::CheckBoxKorzystneClick() {
  LabelTez.SetVisible(!CheckBoxKorzystne.Checked());
  if (ciszaKorzystne_) return;
  if (CheckBoxKorzystne.Checked()) {
    EditMn.SetText(TekstJedynki());
    EditRed.SetText(TekstJedynki());
  } else {
    EditMn.SetText(Stala("1,35"));
    EditRed.SetText(Stala("0,85"));
  }
}

void TFormOpisObcEN::CheckBoxSciankiClick() {
  if (ciszaScianek_) return;
  if (CheckBoxScianki.Checked()) {
    EditMn.SetText(Stala("1,35"));
    EditRed.SetText(Stala("0,85"));
  } else {
    EditMn.SetText(Stala("1,5"));
    EditRed.SetText(Stala("0,7"));
  }
}

void TFormOpisObcEN::PoleKeyPress(ui::KeyChar& k, bool czynnik) {
  if (k == '\r') {
    LabelEnter.SetVisible(false);
    ButtonOK.SetFocus();
    k = 0;
    return;
  }
  FiltrujKlawiszMnoznika(k);
  if (czynnik) WyczyscKorzystne();
  LabelEnter.SetVisible(true);
}

void TFormOpisObcEN::Strzalka(ui::Edit& pole, int rodzaj, bool wGore) {
  double v = TekstNaLiczbe(pole.Text()) + (wGore ? 0.1 : -0.1);
  v = std::max(v, 0.1);
  if (rodzaj == 1) v = std::min(v, 1.0);
  pole.SetText(PokazCzynnik(v));
  LabelEnter.SetVisible(false);
  if (rodzaj != 2) WyczyscKorzystne();
}

void TFormOpisObcEN::ButtonTabelaClick() {
  Wyniki& w = Stan();
  bool warunkowy = false;
  for (std::int32_t v : w.WariantyEdytowane)
    if (const TSchematObciazen* r = Rekord(v); r && r->Atrybut == AtrWarunkowy) warunkowy = true;
  if (warunkowy) w.WariantyEdytowane.clear();
  ComboBoxGrupa.SetVisible(false);
  TFormWarunek t;
  PrzygotujDialog(t, 50, 50);
  if (t.ShowModal() == ui::mrOk && Otoczenie().OdswiezListeAtrybutow) Otoczenie().OdswiezListeAtrybutow();
}

void TFormOpisObcEN::ZapiszAtrybutWariantuEN() {
  Wyniki& w = Stan();
  // A task without variant records has nothing to store: no file is made.
  if (w.SchematyWariantow.empty()) return;
  if (w.WariantyEdytowane.empty()) {
    // The exclusion table took the edited variants over: the files are only
    // written again.
    ZapiszPlikiWariantow(true);
    return;
  }
  EdycjaAtrybutu e;
  e.Wybor = Wybor();
  e.Opis = EditOpis.Text();
  e.Mnoznik = TekstNaLiczbe(EditMn.Text());
  e.Redukcja = TekstNaLiczbe(EditRed.Text());
  e.Dynamiczny = TekstNaLiczbe(EditDyn.Text());
  e.DynamicznyWidoczny = EditDyn.Visible();
  e.Wiodacy = CheckBoxWiodacy.Checked();
  e.WiodacyWidoczny = CheckBoxWiodacy.Visible();
  e.Scianki = CheckBoxScianki.Checked();
  e.ScianyWidoczne = CheckBoxScianki.Visible();
  if (ComboBoxGrupa.Visible() && ComboBoxGrupa.ItemIndex() >= 0)
    e.GrupaZListy = std::atoi(ComboBoxGrupa.Items()[ComboBoxGrupa.ItemIndex()].c_str());
  e.GrupyWUzyciu = NajwyzszaGrupa() > 0;
  w.ListaZaleznosci = ListaMieszczacaSie(w.ListaZaleznosci);
  ::qd6::wyniki::ZapiszAtrybutWariantuEN(e);
}

void TFormOpisObcEN::ButtonOKClick() {
  ZapiszAtrybutWariantuEN();
  if (Otoczenie().UkryjEdytujListyAtrybutow) Otoczenie().UkryjEdytujListyAtrybutow();
  SetModalResult(ui::mrOk);
}

void TFormOpisObcEN::ButtonAnulujClick() {
  if (Otoczenie().UkryjEdytujListyAtrybutow) Otoczenie().UkryjEdytujListyAtrybutow();
  SetModalResult(ui::mrAbort);
}

void TFormOpisObcEN::ButtonOKKeyPress(ui::KeyChar& k) {
  if (k == ui::VK_BACK) {
    PokazOpisHasla(2, "Atrybuty i mnożniki wg PN-EN");
    k = 0;
    return;
  }
  if (Sufler().ButtonZamknijKeyPress) Sufler().ButtonZamknijKeyPress(k);
}

}  // namespace qd6::wyniki
