// The imperfection items of the nodes menu and the description dialog; the
// offsets are computed in editor/edycja/imperfekcje.*.
#include "editor/okno/edycja/imperfekcje_okna.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/typ_modelu.h"
#include "editor/edycja/edycja.h"
#include "editor/edycja/imperfekcje.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/rysunek_imperfekcji.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/odczyty.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/szkic.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

// ------------------------------------------------------ the dialog

TFormImper::TFormImper(Edytor& e) : Form("TFormImper"), e_(e) {
  SetCaption("Opis imperfekcji");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  GroupBoxTyp.SetCaption("Typ");
  const std::pair<ui::RadioButton*, const char*> typy[] = {{&RadioButtonWektor, "Wektor"},
                                                          {&RadioButtonPion, "Od pionu"},
                                                          {&RadioButtonWygiecie, "Wygięcie"},
                                                          {&RadioButtonMimosrod, "Mimośród"}};
  for (auto [b, napis] : typy) b->SetCaption(napis);
  GroupBoxUklad.SetCaption("Układ");
  RadioButtonGlowny.SetCaption("Główny ");
  RadioButtonPretowy.SetCaption("Prętowy");
  RadioButtonLokalny.SetCaption("Lokalny");
  for (auto [l, ed, ud, napis] : {std::tuple{&LabeldX, &EditX, &UpDownX, "dX"}, {&LabeldY, &EditY, &UpDownY, "dY"},
                                  {&LabeldZ, &EditZ, &UpDownZ, "dZ"}}) {
    l->SetCaption(napis);
    ud->Min = -1000000;
    ud->Max = 1000000;
    // A real with its sign; Enter rewrites it with four decimals and goes
    // to OK.
    ed->OnKeyPress = [this, ed = ed](ui::Component*, ui::KeyChar& k) {
      if (k == '\r') {
        k = 0;
        LabelEnter.SetVisible(false);
        ed->SetText(FormatujLiczbe(e_.Liczby, 4, TekstNaLiczbe(e_.Liczby, ed->Text())) + Jednostka());
        ButtonOK.SetFocus();
        return;
      }
      LabelEnter.SetVisible(true);
      FiltrujZnakLiczby(false, true, k);
    };
    // Steps of 1 in the field's unit; what is within 1e-6 of 0 is 0.
    ud->OnClick = [this, ed = ed](ui::Component*, ui::UDBtnType b) {
      double v = TekstNaLiczbe(e_.Liczby, ed->Text()) + (b == ui::btNext ? 1 : -1);
      if (std::fabs(v) < 1e-6) v = 0;
      ed->SetText(FormatujWartosc(e_.Liczby, 0, 12, 4, v) + Jednostka());
    };
  }
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetDefault(true);
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonAnuluj.SetCaption("Anuluj");
  ButtonAnuluj.SetModalResult(ui::mrAbort);
  ButtonAnuluj.SetCancel(true);
  RadioButtonWektor.OnClick = [this](ui::Component*) { Typ(" mm", false); };
  RadioButtonPion.OnClick = [this](ui::Component*) { Typ(" mm/m", true); };
  RadioButtonWygiecie.OnClick = [this](ui::Component*) { Typ(" mm", true); };
  RadioButtonMimosrod.OnClick = [this](ui::Component*) {
    for (ui::Edit* ed : {&EditX, &EditY, &EditZ}) ed->SetText("0 mm");
  };
  for (ui::RadioButton* b : {&RadioButtonGlowny, &RadioButtonPretowy, &RadioButtonLokalny})
    b->OnClick = [this](ui::Component*) { Uklad(); };
  OnActivate = [this](ui::Component*) { FormActivate(); };
  // The type and the axes at the left; the three components, the Enter
  // prompt and the buttons at the right.
  const auto pole = [](ui::Edit& p, ui::UpDown& u) { return ui::Spin(p, u, 12); };
  ui::Describe(
      *this,
      ui::Row{ui::Column{ui::Group(GroupBoxTyp, {&RadioButtonWektor, &RadioButtonPion, &RadioButtonWygiecie, &RadioButtonMimosrod}),
                         ui::Group(GroupBoxUklad, {&RadioButtonGlowny, &RadioButtonPretowy, &RadioButtonLokalny})},
              ui::Column{ui::Grid(2, {&LabeldX, pole(EditX, UpDownX), &LabeldY, pole(EditY, UpDownY), &LabeldZ,
                                      pole(EditZ, UpDownZ)}),
                         &LabelEnter, ui::Stretch(), ui::Buttons{&ButtonOK, &ButtonAnuluj}}});
}

std::string TFormImper::Jednostka() const { return RadioButtonPion.Checked() ? " mm/m" : " mm"; }

void TFormImper::Typ(const char* jednostka, bool lokalny) {
  const TypModeluZadania t = e_.TypModelu();
  RadioButtonGlowny.SetChecked(true);
  RadioButtonPretowy.SetVisible((t == TypModeluZadania::Ruszt || t == TypModeluZadania::Krata3D ||
                                 t == TypModeluZadania::Rama3D || t == TypModeluZadania::Powloka) &&
                                e_.LiczbaPretow() > 0);
  RadioButtonLokalny.SetVisible(lokalny && (t == TypModeluZadania::Rama3D || t == TypModeluZadania::Krata3D ||
                                            t == TypModeluZadania::Powloka));
  for (ui::Edit* ed : {&EditX, &EditY, &EditZ}) ed->SetText(std::string("0") + jednostka);
}

void TFormImper::Uklad() {
  const TypModeluZadania t = e_.TypModelu();
  const int n = static_cast<int>(t);
  // dY for types 2, 5, 6 and 10, dZ for 1, 2, 4, 6 and 10.
  const bool y = n == 2 || n == 5 || n == 6 || n == 10, z = n == 1 || n == 2 || n == 4 || n == 6 || n == 10;
  const bool glowny = RadioButtonGlowny.Checked(), lokalny = RadioButtonLokalny.Checked();
  LabeldX.SetVisible(glowny);
  EditX.SetVisible(glowny);
  UpDownX.SetVisible(glowny);
  LabeldY.SetVisible(y && !lokalny);
  EditY.SetVisible(y && !lokalny);
  UpDownY.SetVisible(y && !lokalny);
  LabeldZ.SetVisible(z);
  EditZ.SetVisible(z);
  UpDownZ.SetVisible(z);
  LabeldX.SetCaption("dX");
  LabeldY.SetCaption(glowny ? "dY" : "dy`");
  LabeldZ.SetCaption(glowny ? "dZ" : "dz`");
}

void TFormImper::FormActivate() {
  const TImperfekcjaWezla& p = e_.Edycja.ParametryImperfekcji;
  ui::RadioButton* typ = p.OdPionu ? &RadioButtonPion
                         : p.Wygiecie ? &RadioButtonWygiecie
                         : p.Mimosrod ? &RadioButtonMimosrod
                                      : &RadioButtonWektor;
  typ->SetChecked(true);
  if (p.Wektor || p.OdPionu || p.Wygiecie || p.Mimosrod) {
    const ui::Edit* pola[] = {&EditX, &EditY, &EditZ};
    for (int i = 0; i < 3; ++i)
      const_cast<ui::Edit*>(pola[i])->SetText(FormatujWartosc(e_.Liczby, 0, 12, 4, p.Wartosci[i] * 1000) + Jednostka());
    (p.Uklad == 1 ? RadioButtonPretowy : p.Uklad == 2 ? RadioButtonLokalny : RadioButtonGlowny).SetChecked(true);
  }
  Uklad();
}

void TFormImper::ButtonOKClick() {
  // Hidden fields count as 0.
  double v[3];
  const ui::Edit* pola[] = {&EditX, &EditY, &EditZ};
  for (int i = 0; i < 3; ++i) v[i] = pola[i]->Visible() ? TekstNaLiczbe(e_.Liczby, pola[i]->Text()) / 1000 : 0;
  if (v[0] == 0 && v[1] == 0 && v[2] == 0) {
    KomunikatEdytora(e_, "BŁĄD", "Nie mogą być zera", "", "OK");
    return;
  }
  TImperfekcjaWezla p{};
  p.Wektor = RadioButtonWektor.Checked();
  p.OdPionu = RadioButtonPion.Checked();
  p.Wygiecie = RadioButtonWygiecie.Checked();
  p.Mimosrod = RadioButtonMimosrod.Checked();
  p.Uklad = RadioButtonPretowy.Checked() ? 1 : RadioButtonLokalny.Checked() ? 2 : 0;
  for (int i = 0; i < 3; ++i) p.Wartosci[i] = v[i];
  e_.Edycja.ParametryImperfekcji = p;
  SetModalResult(ui::mrOk);
}

// ------------------------------------------------------ the menu

TFormSkalaImp::TFormSkalaImp(Edytor& e, std::function<void()> przerysuj)
    : Form("TFormSkalaImp"), e_(e), przerysuj_(std::move(przerysuj)) {
  SetCaption("Skala");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  Label1.SetCaption("Powiększenie ");
  Label2.SetCaption("imperfekcji");
  Edit1.SetText(std::to_string(e_.Naglowek().SkalaImperfekcji));
  UpDown1.Min = -1000000;
  UpDown1.Max = 1000000;
  ButtonOK.SetCaption("OK");
  ButtonOK.SetDefault(true);
  ui::Describe(*this, {ui::Row{ui::Column{&Label1, &Label2}.Gap(0), ui::Spin(Edit1, UpDown1, 6)}, ui::Buttons{&ButtonOK}});
  // Digits only; Enter takes the scale and acts as OK.
  Edit1.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      Zapamietaj();
      ButtonOK.Click();
      return;
    }
    if (k >= 32 && (k < '0' || k > '9')) k = 0;
  };
  UpDown1.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    std::int32_t v = static_cast<std::int32_t>(TekstNaLiczbe(e_.Liczby, Edit1.Text())) + (b == ui::btNext ? 10 : -10);
    if (v == 0) v = 10;
    Edit1.SetText(std::to_string(v));
    e_.Naglowek().SkalaImperfekcji = v;
    if (przerysuj_) przerysuj_();
    ButtonOK.SetFocus();
  };
  ButtonOK.OnClick = [this](ui::Component*) {
    Zapamietaj();
    ZapiszNaglowekZadania(e_);
    SetModalResult(ui::mrOk);
  };
}

void TFormSkalaImp::Zapamietaj() {
  const double v = TekstNaLiczbe(e_.Liczby, Edit1.Text());
  e_.Naglowek().SkalaImperfekcji = static_cast<std::int32_t>(std::trunc(v));
  if (przerysuj_) przerysuj_();
}

ImperfekcjeOkna::ImperfekcjeOkna(TFormDane& okno, Edytor& e)
    : Imperfekcje(&okno.EdycjaGeometrii->PopupMenuWezly, "Imperfekcje", "Imperfekcje"),
      ZadajImp(&Imperfekcje, "ZadajImp", "Zadaj imp.."),
      UsunImp(&Imperfekcje, "UsunImp", "Usuń wszystkie"),
      UsunWImp(&Imperfekcje, "UsunWImp", "Usuń wybrane"),
      PokazImp(&Imperfekcje, "PokazImp", "Pokaż imp."),
      OdczytWImp(&Imperfekcje, "OdczytWImp", "Odczyt wartości"),
      OdczytTImp(&Imperfekcje, "OdczytTImp", "Odczyt typu"),
      PokazOdczytyImp(&Imperfekcje, "PokazOdczytyImp", "Pokaż odczyty"),
      okno_(okno),
      e_(e) {
  ZadajImp.OnClick = [this](ui::Component*) { ZadajImperfekcje(); };
  UsunImp.OnClick = [this](ui::Component*) { UsunWszystkie(); };
  UsunWImp.OnClick = [this](ui::Component*) { WybierzDoUsuniecia(); };
  PokazImp.OnClick = [this](ui::Component*) { PokazImpClick(); };
  OdczytWImp.OnClick = [this](ui::Component*) { OdczytajImperfekcje(true); };
  OdczytTImp.OnClick = [this](ui::Component*) { OdczytajImperfekcje(false); };
  PokazOdczytyImp.OnClick = [this](ui::Component*) {
    StanRysunku& r = e_.Rysunek;
    r.PokazOdczytyImp = !r.PokazOdczytyImp;
    PokazOdczytyImp.SetChecked(r.PokazOdczytyImp);
    okno_.Przerysuj();
  };
}

void ImperfekcjeOkna::UstawPokaz(bool pokaz) {
  e_.Rysunek.PokazImp = pokaz;
  PokazImp.SetChecked(pokaz);
}

void ImperfekcjeOkna::PokazImpClick() {
  if (e_.Rysunek.PokazImp) {
    // Hidden: the read-outs go with them and the records leave memory.
    UstawPokaz(false);
    e_.Rysunek.PokazOdczytyImp = false;
    PokazOdczytyImp.SetChecked(false);
    e_.Edycja.ImperfekcjeWezlow.clear();
    okno_.Przerysuj();
    return;
  }
  UstawPokaz(true);
  if (!CzytajImperfekcje(e_)) return;
  okno_.Przerysuj();
  ZmienSkaleImperfekcji();
}

void ImperfekcjeOkna::ZmienSkaleImperfekcji() {
  okno_.KoniecTrybuEdycji(false, false);
  TFormSkalaImp d(e_, [this] { okno_.Przerysuj(); });
  okno_.NaMiejsceDialogu(d);
  d.ShowModal();
  okno_.KoniecTrybuEdycji(true, true);
}

void ImperfekcjeOkna::OdczytajImperfekcje(bool wartosci) {
  // Every picked node is read: the labels are no longer cut to distinct
  // values.
  e_.Rysunek.Rozklad.OpisAutomatyczny = false;
  e_.Rysunek.PokazOdczytyImp = true;
  PokazOdczytyImp.SetChecked(true);
  if (!CzytajImperfekcje(e_)) return;
  UstawPokaz(true);
  const RodzajOdczytu rodzaj = wartosci ? kOdczytPrzemieszczeniaImperfekcji : kOdczytOpisuImperfekcji;
  okno_.EdycjaGeometrii->RozpocznijWyborDlaPolecenia(
      "Wybierz węzły z imperfekcjami",
      [this, rodzaj] {
        // Only the nodes with an imperfection are read.
        for (std::int32_t n : e_.ZbiorWyboru) {
          const auto& r = e_.Edycja.ImperfekcjeWezlow;
          if (std::none_of(r.begin(), r.end(), [n](const TImperfekcjaWezla& w) { return w.Wezel == n; })) continue;
          TOdczytRysunku o{};
          o.Rodzaj = rodzaj;
          o.Numer = n;
          e_.Opisy.OdczytyRysunku.push_back(o);
        }
        e_.ZbiorWyboru.clear();
        okno_.Przerysuj();
      },
      false, false);
}

void ImperfekcjeOkna::ZadajImperfekcje() {
  // The imperfections are shown while they are given.
  UstawPokaz(true);
  if (!CzytajImperfekcje(e_)) return;
  okno_.Przerysuj();
  okno_.KoniecTrybuEdycji(false, false);
  TFormImper d(e_);
  okno_.NaMiejsceDialogu(d);
  if (d.ShowModal() != ui::mrOk) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  const TImperfekcjaWezla& p = e_.Edycja.ParametryImperfekcji;
  EdycjaOkna& ed = *okno_.EdycjaGeometrii;
  if ((p.OdPionu || p.Wygiecie) && p.Uklad == 2) {
    // In the local system the nodes are those of the plane of three
    // picked points.
    ed.RozpocznijWyborPlaszczyzna("Wybierz węzły", [this] { PrzypiszWybranym(); });
    return;
  }
  ed.RozpocznijWyborDlaPolecenia("Wybierz węzły", [this] { PrzypiszWybranym(); }, false, p.OdPionu || p.Wygiecie);
}

void ImperfekcjeOkna::PrzypiszWybranym() {
  StanEdycji& s = e_.Edycja;
  const bool plaszczyzna = s.Narzedzie == NarzedzieWyboru::Plaszczyzna;
  if (plaszczyzna) WykonajWybor(e_);
  if (e_.ZbiorWyboru.empty()) return;
  // The segment tool gives the nodes in their order along the segment.
  std::vector<std::int32_t> wezly;
  if (s.Narzedzie == NarzedzieWyboru::Odcinek) {
    for (const TWezelNaOdcinku& w : s.ListaWezlowOdcinka)
      if (std::find(e_.ZbiorWyboru.begin(), e_.ZbiorWyboru.end(), w.Numer) != e_.ZbiorWyboru.end() &&
          std::find(wezly.begin(), wezly.end(), w.Numer) == wezly.end())
        wezly.push_back(w.Numer);
  }
  for (std::int32_t n : e_.ZbiorWyboru)
    if (std::find(wezly.begin(), wezly.end(), n) == wezly.end()) wezly.push_back(n);
  std::vector<TPunkt3> punkty;
  for (const TPunktWyboru& p : s.PunktyWyboru) punkty.push_back({p.x, p.y, p.z});
  if (!CzytajImperfekcje(e_)) return;
  if (PrzypiszImperfekcje(e_, wezly, punkty, plaszczyzna) == WynikImperfekcji::ZlyLuk) {
    KomunikatEdytora(e_, "BŁĄD", "Nie można wyznaczyć łuku", "", "OK");
    s.PunktyWyboru.clear();
    return;
  }
  ZapiszImperfekcje(e_);
  e_.ZbiorWyboru.clear();
  okno_.Przerysuj();
}

void ImperfekcjeOkna::UsunWszystkie() {
  if (!KomunikatEdytora(e_, "PYTANIE", "Usunąć wszystkie imperfekcje?", "", "Tak", "Nie")) return;
  e_.Edycja.ImperfekcjeWezlow.clear();
  if (e_.Pliki().IMP.Istnieje()) static_cast<void>(ZapisUdany(e_, e_.Pliki().IMP, e_.Pliki().IMP.Usun()));  // its message is shown
  UstawPokaz(false);
  okno_.Przerysuj();
}

void ImperfekcjeOkna::WybierzDoUsuniecia() {
  if (!CzytajImperfekcje(e_)) return;
  okno_.EdycjaGeometrii->RozpocznijWyborDlaPolecenia(
      "Wybierz węzły z imperfekcjami",
      [this] {
        UsunImperfekcjeWezlow(e_, e_.ZbiorWyboru);
        ZapiszImperfekcje(e_);
        e_.ZbiorWyboru.clear();
        okno_.Przerysuj();
      },
      false, false);
}

namespace {

const ui::FormRegistration kRejestracjaImperfekcji{"Tobrin6", "TFormImper", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormImper>(e); });
}};
const ui::FormRegistration kRejestracjaSkaliImperfekcji{"Tobrin6", "TFormSkalaImp", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormSkalaImp>(e, nullptr); });
}};

}  // namespace

}  // namespace qd6::edytor
