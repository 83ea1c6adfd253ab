// The serviceability part of the EN bar design data dialog: the long-term
// and total variant lists with their "Lista" and "Nowy", the deflection
// limits, the crack box with its groups (crack widths, load duration,
// humidity, cement), the arrows of the whole-number boxes, the "=" buttons,
// "Krok", "Zmień" and the dialog's editability and layout.
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/rekordy_obciazen.h"
#include "results/okno/zelbet/dane_miejsca_plyty.h"
#include "results/okno/zelbet/dane_zelbet_preta.h"
#include "results/projekt_miejsca.h"
#include "results/wyniki.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {


const char* const SzerokosciRys[] = {"0,1 mm", "0,2 mm", "0,3 mm", "0,4 mm"};
const char* const KlasyCementu[] = {"klasa R", "klasa N", "klasa S"};
const char* const OpisyCementu[] = {"CEM 42,5R; CEM 52,5N; CEM 52,5R", "CEM 32,5R; CEM 42,5N", "CEM 32,5N"};

// A box's value as it is shown: `miejsca` decimals (below 0 the general
// format) and the unit.
std::string TekstPola(const Wyniki& w, double v, int miejsca, const std::string& jednostka) {
  return (miejsca < 0 ? FormatujWartosc(w.Liczby, 0, 4, 4, v) : FormatujLiczbe(w.Liczby, miejsca, v)) + jednostka;
}

// An arrow of a number box: the value stepped, clamped and shown with its
// unit; `zapisz` takes the new value.
void Strzalka(const Wyniki& w, ui::Edit& e, ui::UpDown& u, ui::Label& enter, double krok, double od, double doo, int miejsca,
              const std::string& jednostka, std::function<void(double)> zapisz) {
  u.OnClick = [&w, &e, &enter, krok, od, doo, miejsca, jednostka, zapisz](ui::Component*, ui::UDBtnType b) {
    enter.SetVisible(false);
    const double v = std::clamp(TekstNaLiczbe(w.Liczby, e.Text()) + (b == ui::btNext ? krok : -krok), od, doo);
    e.SetText(TekstPola(w, v, miejsca, jednostka));
    if (zapisz) zapisz(v);
  };
}

// A typed number box: Enter takes the value, clamps it, shows it with its
// unit and gives the focus to OK; other keys are filtered and show
// "Zakończ klawiszem Enter".
void Wpisywanie(const Wyniki& w, ui::Edit& e, ui::Label& enter, ui::Button& ok, bool calkowite, double od, double doo, int miejsca,
                const std::string& jednostka, std::function<void(double)> zapisz) {
  e.OnKeyPress = [&w, &e, &enter, &ok, calkowite, od, doo, miejsca, jednostka, zapisz](ui::Component*, ui::KeyChar& k) {
    if (k == 13) {
      k = 0;
      enter.SetVisible(false);
      double v = std::clamp(TekstNaLiczbe(w.Liczby, e.Text()), od, doo);
      if (calkowite) v = std::trunc(v);
      e.SetText(TekstPola(w, v, miejsca, jednostka));
      if (zapisz) zapisz(v);
      ok.SetFocus();
      return;
    }
    FiltrujZnakLiczby(calkowite, false, k);
    enter.SetVisible(true);
  };
}

// A number box with its arrows: the arrows step by `krok` within od ..
// doStrzalek, a typed value is kept within od .. doWpisane.
void PoleLiczboweSgu(const Wyniki& w, ui::Edit& e, ui::UpDown& u, ui::Label& enter, ui::Button& ok, bool calkowite, double krok, double od,
                  double doStrzalek, double doWpisane, int miejsca, const std::string& jednostka,
                  const std::function<void(double)>& zapisz) {
  Strzalka(w, e, u, enter, krok, od, doStrzalek, miejsca, jednostka, zapisz);
  Wpisywanie(w, e, enter, ok, calkowite, od, doWpisane, miejsca, jednostka, zapisz);
}

}  // namespace

void TFormDaneZelbR_EN::UtworzStrzalki() {
  TZbrojenieBelki& r = m_.Rekord;
  // Age of the concrete at loading.
  auto wiek = [&r](double v) { r.WiekBetonu = static_cast<std::uint8_t>(v); };
  PoleLiczboweSgu(w_, EditWiek, UpDownWiek, LabelEnter, ButtonOK, true, 7, 3, 360, 360, 0, " dni", wiek);
  EditWiek.OnChange = [this, &r](ui::Component*) {
    if (!EditWiek.Text().empty()) r.WiekBetonu = static_cast<std::uint8_t>(std::clamp(Calkowita(EditWiek), 3, 360));
  };
  // Lengths, bars to the support and stirrup groups: the arrows step by 1.
  auto bajt = [](std::uint8_t& b) { return [&b](double v) { b = static_cast<std::uint8_t>(v); }; };
  PoleLiczboweSgu(w_, EditDlugD, UpDownDlugD, LabelEnter, ButtonOK, true, 1, 1, 8, 8, 0, "", bajt(r.DlugosciDolne));
  PoleLiczboweSgu(w_, EditDlugG, UpDownDlugG, LabelEnter, ButtonOK, true, 1, 1, 10, 8, 0, "", bajt(r.DlugosciGorne));
  PoleLiczboweSgu(w_, EditDoPodp, UpDownDoPodp, LabelEnter, ButtonOK, true, 1, 2, 8, 8, 0, " szt", bajt(r.DoPodpory));
  PoleLiczboweSgu(w_, EditGrS, UpDownGrS, LabelEnter, ButtonOK, true, 1, 1, 8, 8, 0, "", bajt(r.StrefyStrzemion));
  for (ui::UpDown* u : {&UpDownDlugD, &UpDownDlugG}) {
    auto staryKlik = u->OnClick;
    u->OnClick = [this, staryKlik](ui::Component* c, ui::UDBtnType b) {
      staryKlik(c, b);
      PokazRowne();
    };
  }

  // The "=" buttons copy the bottom to the top and hide themselves.
  for (ui::SpeedButton* b : {&SpeedButtonRowneStal, &SpeedButtonRowneFi, &SpeedButtonRowneOt, &SpeedButtonRowneDl}) {
    b->SetCaption("=");
    b->SetVisible(false);
  }
  SpeedButtonRowneStal.OnClick = [this](ui::Component*) {
    ComboBoxStG.UserSelect(ComboBoxStD.ItemIndex());
    ComboBoxStS.UserSelect(ComboBoxStD.ItemIndex());
    SpeedButtonRowneStal.SetVisible(false);
    PokazRowne();
  };
  SpeedButtonRowneFi.OnClick = [this](ui::Component*) {
    ComboBoxFiG.UserSelect(ComboBoxFiD.ItemIndex());
    SpeedButtonRowneFi.SetVisible(false);
  };
  SpeedButtonRowneOt.OnClick = [this](ui::Component*) {
    EditOtG.SetText(EditOtD.Text());
    SpeedButtonRowneOt.SetVisible(false);
  };
  SpeedButtonRowneDl.OnClick = [this](ui::Component*) {
    EditDlugG.SetText(EditDlugD.Text());
    SpeedButtonRowneDl.SetVisible(false);
  };
  for (ui::Edit* e : {&EditOtD, &EditOtG, &EditDlugD, &EditDlugG}) {
    auto stara = e->OnChange;
    e->OnChange = [this, stara](ui::Component* c) {
      if (stara) stara(c);
      if (!wypelnianie_) PokazRowne();
    };
  }
  for (ui::ComboBox* c : {&ComboBoxFiD, &ComboBoxFiG}) {
    auto stara = c->OnChange;
    c->OnChange = [this, stara](ui::Component* s) {
      if (stara) stara(s);
      if (!wypelnianie_) PokazRowne();
    };
  }

  // The "?" buttons give the hint of their keyword and the focus back to OK.
  auto pomoc = [this](ui::SpeedButton& b, std::function<std::string()> haslo) {
    b.SetCaption("?");
    b.OnClick = [this, haslo](ui::Component*) {
      PokazOpisHasla(w_.Sufler, 2, haslo());
      ButtonOK.SetFocus();
    };
  };
  pomoc(SpeedButtonAcc, [] { return std::string("Żelbet/Acc"); });
  pomoc(SpeedButtonAct, [] { return std::string("Żelbet/Act"); });
  pomoc(SpeedButtonFi, [this] {
    const TRodzajMiejscaZbrojenia k = m_.Rekord.Rodzaj;
    return std::string(k == TRodzajMiejscaZbrojenia::Belka || k == TRodzajMiejscaZbrojenia::Zastrzal
                           ? "Żelbet/Średnice zbrojenia w belce"
                           : "Żelbet/Średnice zbrojenia w słupie");
  });
  pomoc(SpeedButtonObw, [this] {
    const std::string t = ComboBoxObw.Text();
    return t == "Automat wg EN" ? std::string("Obwiednia/Automat wg EN")
           : t == "Kombinacje wg EN" ? std::string("Obwiednia/Kombinacje EN")
                                      : std::string("Obwiednia/Wybór ze stałych");
  });

  // The cement class of the strengths' group, with its hint.
  ComboBoxCem.Style = ui::csDropDownList;
  for (const char* k : KlasyCementu) ComboBoxCem.Items().Add(k);
  SpeedButtonCem.SetCaption("?");
  ComboBoxCem.OnChange = [this, &r](ui::Component*) {
    if (wypelnianie_) return;
    r.KlasaCementu = static_cast<std::uint8_t>(std::max(ComboBoxCem.ItemIndex(), 0));
    Wytrzymalosci();
    PokazSGU();
  };
  SpeedButtonCem.OnClick = [this](ui::Component*) {
    const int k = std::clamp(ComboBoxCem.ItemIndex(), 0, 2);
    Komunikat(w_, "INFORMACJA", "Cementy", std::string(KlasyCementu[k]) + ": " + OpisyCementu[k]);
    ButtonOK.SetFocus();
  };
}

void TFormDaneZelbR_EN::UtworzSGU() {
  GroupBoxSGU.SetCaption(" SGU ");
  LabelDlug.SetCaption("Obciążenie długotrwałe");
  ComboBoxDlug.Style = ui::csDropDownList;
  LabelGranD1.SetCaption("Ugięcie L /");
  CheckBoxWspor.SetCaption(" Wspornik");
  LabelCalk.SetCaption("Obciążenie całkowite");
  ComboBoxCalk.Style = ui::csDropDownList;
  LabelGranC1.SetCaption("Ugięcie L /");
  CheckBoxDoRys.SetCaption("Dozbroić ze wzg.na rysę");
  for (ui::SpeedButton* b : {&SpeedButtonListaD, &SpeedButtonListaC}) b->SetCaption("Lista");
  for (ui::SpeedButton* b : {&SpeedButtonNowyD, &SpeedButtonNowyC}) b->SetCaption("Nowy");
  EditUgD.SetText("350");
  EditUgC.SetText("250");
  for (auto [e, u] : {std::pair{&EditUgD, &UpDownUgD}, std::pair{&EditUgC, &UpDownUgC}})
    PoleLiczboweSgu(w_, *e, *u, LabelEnter, ButtonOK, false, 10, 100, 1e9, 1e9, -1, " mm", nullptr);
  // A cantilever halves both limits; cleared, the limits of a span return.
  CheckBoxWspor.OnClick = [this](ui::Component*) {
    if (CheckBoxWspor.Checked()) {
      EditUgD.SetText(FormatujWartosc(w_.Liczby, 0, 4, 4, TekstNaLiczbe(w_.Liczby, EditUgD.Text()) / 2));
      EditUgC.SetText(FormatujWartosc(w_.Liczby, 0, 4, 4, TekstNaLiczbe(w_.Liczby, EditUgC.Text()) / 2));
    } else {
      EditUgD.SetText("350");
      EditUgC.SetText("250");
    }
    ButtonOK.SetFocus();
  };
  ComboBoxDlug.OnChange = [this](ui::Component*) { ZmianaDlugotrwalego(); };
  ComboBoxCalk.OnChange = [this](ui::Component*) { ZmianaCalkowitego(); };
  SpeedButtonNowyD.OnClick = [this](ui::Component*) { NowyDlugotrwalyClick(); };
  SpeedButtonNowyC.OnClick = [this](ui::Component*) { NowyCalkowityClick(); };
  SpeedButtonListaD.OnClick = [this](ui::Component*) {
    if (ListaSkladowych && ComboBoxDlug.ItemIndex() > 0) ListaSkladowych(ComboBoxDlug.ItemIndex());
  };
  SpeedButtonListaC.OnClick = [this](ui::Component*) {
    if (ListaSkladowych && ComboBoxCalk.ItemIndex() > 0) ListaSkladowych(ComboBoxCalk.ItemIndex());
  };
  CheckBoxDoRys.OnClick = [this](ui::Component*) { CheckBoxDoRysClick(); };
  UtworzRysy();
}

// The crack group, humidity, cement, and the button panel.
void TFormDaneZelbR_EN::UtworzRysy() {
  TZbrojenieBelki& r = m_.Rekord;
  GroupBoxRysy.SetCaption(" Rysy ");
  CheckBoxGora.SetCaption("Góra");
  CheckBoxDol.SetCaption("Dół");
  for (ui::ComboBox* c : {&ComboBoxRysaG, &ComboBoxRysaD}) {
    c->Style = ui::csDropDownList;
    for (const char* t : SzerokosciRys) c->Items().Add(t);
    c->OnChange = [this](ui::Component*) { ButtonOK.SetFocus(); };
  }
  CheckBoxGora.OnClick = [this](ui::Component*) { ComboBoxRysaG.SetVisible(CheckBoxGora.Checked()); };
  CheckBoxDol.OnClick = [this](ui::Component*) { ComboBoxRysaD.SetVisible(CheckBoxDol.Checked()); };
  LabelObc.SetCaption("Obciążenie");
  PanelCzas.BevelOuter = ui::bvNone;
  RadioButtonKrotko.SetCaption("krótkotrwałe");
  RadioButtonSrednio.SetCaption("średniotrwałe");
  RadioButtonDlugo.SetCaption("długotrwałe");
  int n = 1;
  for (ui::RadioButton* b : {&RadioButtonKrotko, &RadioButtonSrednio, &RadioButtonDlugo}) {
    b->OnClick = [this, &r, n](ui::Component*) {
      if (wypelnianie_) return;
      r.CzasTrwaniaObciazenia = static_cast<std::uint8_t>(n);
      ButtonOK.SetFocus();
    };
    ++n;
  }
  LabelCzas1.SetCaption("Czas trwania ");
  LabelCzas2.SetCaption("obciążenia t-to");
  auto czas = [&r](double v) { r.CzasUgiecia = static_cast<std::int32_t>(v); };
  PoleLiczboweSgu(w_, EditCzas, UpDownCzas, LabelEnter, ButtonOK, true, 360, 360, 25500, 25500, 0, " dni", czas);
  LabelFct.SetCaption("fct,eff");
  auto fct = [&r](double v) { r.FctEff = v; };
  PoleLiczboweSgu(w_, EditFct_eff, UpDownFct, LabelEnter, ButtonOK, false, 0.01, 0.1, 1e9, 1e9, 2, " MPa", fct);

  GroupBoxRH.SetCaption(" Wilgotność RH ");
  auto rh = [&r](double v) { r.Wilgotnosc = static_cast<std::uint8_t>(v); };
  PoleLiczboweSgu(w_, EditRH, UpDownRH, LabelEnter, ButtonOK, true, 10, 10, 100, 100, 0, "%", rh);
  SpeedButtonZewn.SetCaption("Zewnątrz");
  SpeedButtonWewn.SetCaption("Wewnątrz");
  SpeedButtonZewn.OnClick = [this, &r](ui::Component*) {
    EditRH.SetText("80%");
    r.Wilgotnosc = 80;
    ButtonOK.SetFocus();
  };
  SpeedButtonWewn.OnClick = [this, &r](ui::Component*) {
    EditRH.SetText("40%");
    r.Wilgotnosc = 40;
    ButtonOK.SetFocus();
  };

  GroupBoxCement.SetCaption(" Cement ");
  RadioButtonCemN.SetCaption("Zwykły i szybkotwardniejący");
  RadioButtonCemS.SetCaption("Wolnotwardniejący");
  RadioButtonCemR.SetCaption("Szybkotwardniejący wys. wytrz.");
  // The buttons name the cement of the class list (N, S, R).
  const std::pair<ui::RadioButton*, int> cementy[] = {{&RadioButtonCemN, 1}, {&RadioButtonCemS, 2},
                                                      {&RadioButtonCemR, 0}};
  for (const auto& [b, k] : cementy)
    b->OnClick = [this, k = k](ui::Component*) {
      if (!wypelnianie_) ComboBoxCem.UserSelect(k);
      ButtonOK.SetFocus();
    };

  Bevel1.Shape = ui::bsLeftLine;
  PanelPrzyciski.BevelOuter = ui::bvNone;
  ButtonZmien.SetCaption("Zmień");
  ButtonZmien.SetVisible(false);
  ButtonZmien.OnClick = [this](ui::Component*) { ButtonZmienClick(); };
  SpeedButtonKrok.OnClick = [this](ui::Component*) { SpeedButtonKrokClick(); };
  SpeedButtonListaWar.SetCaption("Lista");
  SpeedButtonListaObw.SetCaption("Lista");
  SpeedButtonListaWar.OnClick = [this](ui::Component*) { ListaWariantuClick(); };
  SpeedButtonListaObw.OnClick = [this](ui::Component*) { ListaObwiedniClick(); };
}

void TFormDaneZelbR_EN::WypelnijListyWariantow() {
  const bool stary = wypelnianie_;
  wypelnianie_ = true;
  ComboBoxWar.Items().Clear();
  ComboBoxDlug.Items().Clear();
  ComboBoxCalk.Items().Clear();
  ComboBoxDlug.Items().Add("Nie wybrano");
  ComboBoxCalk.Items().Add("Nie wybrano");
  for (std::int32_t n = 1; n <= w_.LiczbaWariantow(); ++n) {
    ComboBoxWar.Items().Add(Pozycja(n));
    ComboBoxDlug.Items().Add(Pozycja(n));
    ComboBoxCalk.Items().Add(Pozycja(n));
  }
  wypelnianie_ = stary;
}

void TFormDaneZelbR_EN::PokazRowne() {
  const TZbrojenieBelki& r = m_.Rekord;
  SpeedButtonRowneStal.SetVisible(r.StalDolna != r.StalGorna);
  SpeedButtonRowneFi.SetVisible(ComboBoxFiD.ItemIndex() != ComboBoxFiG.ItemIndex());
  SpeedButtonRowneOt.SetVisible(EditOtD.Text() != EditOtG.Text());
  SpeedButtonRowneDl.SetVisible(EditDlugD.Text() != EditDlugG.Text());
}

// Activation of the SGU part: the stored limits, the first added variants
// preset in the two lists, fct,eff, and the crack box.
void TFormDaneZelbR_EN::PokazSGU() {
  TZbrojenieBelki& r = m_.Rekord;
  blokadaRys_ = false;
  const bool stary = wypelnianie_;
  wypelnianie_ = true;
  EditWiek.SetText(std::to_string(std::clamp<int>(r.WiekBetonu, 3, 360)) + " dni");
  ComboBoxCem.SetItemIndex(std::min<int>(r.KlasaCementu, 2));
  if (r.UgiecieDlugotrwale != 0) EditUgD.SetText(std::to_string(r.UgiecieDlugotrwale));
  if (r.UgiecieCalkowite != 0) EditUgC.SetText(std::to_string(r.UgiecieCalkowite));
  const std::int32_t bazowe = w_.LiczbaBazowych();
  const std::int32_t dodane = w_.LiczbaWariantow() - bazowe;
  if (r.WariantDlugotrwaly == 0 && dodane > 0) r.WariantDlugotrwaly = bazowe + 1;
  if (r.WariantCalkowity == 0 && dodane > 1) r.WariantCalkowity = bazowe + 2;
  ComboBoxDlug.SetItemIndex(std::clamp<int>(r.WariantDlugotrwaly, 0, ComboBoxDlug.Items().Count() - 1));
  ComboBoxCalk.SetItemIndex(std::clamp<int>(r.WariantCalkowity, 0, ComboBoxCalk.Items().Count() - 1));
  if (r.FctEff == 0) r.FctEff = r.Fctm;
  EditFct_eff.SetText(FormatujLiczbe(w_.Liczby, 2, r.FctEff) + " MPa");
  CheckBoxDoRys.SetChecked(false);
  wypelnianie_ = stary;
  ZmianaDlugotrwalego();
  ZmianaCalkowitego();
  CheckBoxDoRysClick();
}

void TFormDaneZelbR_EN::ZmianaDlugotrwalego() {
  const int k = std::max(ComboBoxDlug.ItemIndex(), 0);
  m_.Rekord.WariantDlugotrwaly = k;
  const bool jest = k > 0;
  SpeedButtonListaD.SetVisible(k > w_.LiczbaBazowych());
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelGranD1, &EditUgD, &UpDownUgD, &CheckBoxWspor,
                                                            &LabelCalk, &ComboBoxCalk, &SpeedButtonNowyC,
                                                            &CheckBoxDoRys})
    c->SetVisible(jest);
  if (!jest) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&SpeedButtonListaC, &LabelGranC1, &EditUgC, &UpDownUgC})
      c->SetVisible(false);
  } else {
    ZmianaCalkowitego();
  }
  UstawEdycje();
}

void TFormDaneZelbR_EN::ZmianaCalkowitego() {
  const int k = std::max(ComboBoxCalk.ItemIndex(), 0);
  m_.Rekord.WariantCalkowity = k;
  const bool dlug = m_.Rekord.WariantDlugotrwaly > 0;
  const bool jest = k > 0 && dlug;
  SpeedButtonListaC.SetVisible(dlug && k > w_.LiczbaBazowych());
  CheckBoxWspor.SetVisible(dlug || jest);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelGranC1, &EditUgC, &UpDownUgC}) c->SetVisible(jest);
  SpeedButtonNowyC.SetVisible(dlug);
  CheckBoxDoRys.SetVisible(dlug);
  UstawEdycje();
}

void TFormDaneZelbR_EN::NowyDlugotrwalyClick() { NowyWariantSGU(1); }

void TFormDaneZelbR_EN::NowyCalkowityClick() { NowyWariantSGU(2); }

// "Nowy" of the long-term (1) or the total (2) list: the variant made is
// chosen in its list, the other lists keep their choices.
void TFormDaneZelbR_EN::NowyWariantSGU(int lista) {
  const std::int32_t przed = w_.LiczbaWariantow();
  if (!NowyWariant || !NowyWariant(lista) || w_.LiczbaWariantow() <= przed) return;
  TZbrojenieBelki& r = m_.Rekord;
  WypelnijListyWariantow();
  ComboBoxWar.SetItemIndex(std::max(r.WariantNosnosci, 1) - 1);
  ui::ComboBox& nowa = lista == 1 ? ComboBoxDlug : ComboBoxCalk;
  ui::ComboBox& druga = lista == 1 ? ComboBoxCalk : ComboBoxDlug;
  druga.SetItemIndex(std::clamp<int>(lista == 1 ? r.WariantCalkowity : r.WariantDlugotrwaly, 0,
                                     druga.Items().Count() - 1));
  nowa.UserSelect(przed + 1);
}

// "Dozbroić ze wzg.na rysę": the long-term variant is the first variant
// made for the serviceability state, or one made now; without one the box
// clears itself and rests until the next activation.
void TFormDaneZelbR_EN::CheckBoxDoRysClick() {
  if (blokadaRys_) return;
  TZbrojenieBelki& r = m_.Rekord;
  const bool rysa = CheckBoxDoRys.Checked();
  if (rysa && r.WariantDlugotrwaly == 0) {
    auto szukaj = [this]() -> std::int32_t {
      std::vector<TSchematObciazen> war;
      const PlikZadania plik = w_.Plik("WAR", sizeof(TSchematObciazen));
      if (!plik.Istnieje() || plik.CzytajWszystkie(war) != StanPliku::Ok) return 0;
      for (std::size_t i = 0; i < war.size(); ++i)
        if (war[i].Rysy != 0) return static_cast<std::int32_t>(i + 1);
      return 0;
    };
    std::int32_t v = szukaj();
    if (v == 0) {
      NowyDlugotrwalyClick();
      v = szukaj();
    }
    if (v == 0) {
      blokadaRys_ = true;
      CheckBoxDoRys.SetChecked(false);
      return;
    }
    ComboBoxDlug.UserSelect(v);
  }
  for (ui::Control* c : std::initializer_list<ui::Control*>{&GroupBoxRysy, &CheckBoxGora, &CheckBoxDol, &LabelObc,
                                                            &PanelCzas, &LabelCzas1, &LabelCzas2, &EditCzas,
                                                            &UpDownCzas, &GroupBoxRH, &EditRH, &UpDownRH,
                                                            &GroupBoxCement})
    c->SetVisible(rysa);
  if (rysa) {
    const bool stary = wypelnianie_;
    wypelnianie_ = true;
    CheckBoxGora.SetChecked(true);
    CheckBoxDol.SetChecked(true);
    ComboBoxRysaD.SetItemIndex(r.RysaDol == 0 ? 2 : std::min<int>(r.RysaDol, 3));
    ComboBoxRysaG.SetItemIndex(r.RysaGora == 0 ? 2 : std::min<int>(r.RysaGora, 3));
    if (r.CzasTrwaniaObciazenia >= 1 && r.CzasTrwaniaObciazenia <= 3)
      (r.CzasTrwaniaObciazenia == 1   ? RadioButtonKrotko
       : r.CzasTrwaniaObciazenia == 2 ? RadioButtonSrednio
                                      : RadioButtonDlugo)
          .SetChecked(true);
    if (r.CzasUgiecia > 0) EditCzas.SetText(std::to_string(r.CzasUgiecia) + " dni");
    if (r.Wilgotnosc != 0) EditRH.SetText(std::to_string(r.Wilgotnosc) + "%");
    (r.KlasaCementu == 1 ? RadioButtonCemN : r.KlasaCementu == 2 ? RadioButtonCemS : RadioButtonCemR).SetChecked(true);
    if (r.FctEff > 0) EditFct_eff.SetText(FormatujWartosc(w_.Liczby, 0, 4, 4, r.FctEff) + " MPa");
    wypelnianie_ = stary;
  }
  UstawEdycje();
}

void TFormDaneZelbR_EN::SpeedButtonKrokClick() {
  if (UstawKrok) UstawKrok();
  const std::string krok = "Krok: " + FormatujWartosc(w_.Liczby, 0, 4, 4, w_.OdlegloscRobocza) + " m";
  SpeedButtonKrok.SetCaption(krok);
  LabelKrok.SetCaption(krok);
}

void TFormDaneZelbR_EN::ButtonZmienClick() {
  ZmianaDanychDozwolona = true;
  UstawEdycje();
  ButtonZmien.SetVisible(false);
}

void TFormDaneZelbR_EN::ListaWariantuClick() {
  const std::int32_t v = std::max(ComboBoxWar.ItemIndex(), 0) + 1;
  if (ListaSkladowych) ListaSkladowych(v);
}

void TFormDaneZelbR_EN::ListaObwiedniClick() {
  if (ListaObwiedni) ListaObwiedni(std::max(ComboBoxObw.ItemIndex(), 0));
}

void TFormDaneZelbR_EN::UstawEdycje() {
  const bool edycja = nowe_ || ZmianaDanychDozwolona;
  const bool dlug = m_.Rekord.WariantDlugotrwaly > 0;
  const bool calk = dlug && m_.Rekord.WariantCalkowity > 0;
  for (ui::Control* g : std::initializer_list<ui::Control*>{&GroupBoxBeton, &GroupBoxSytuacja, &GroupBoxDolne,
                                                            &GroupBoxGorne, &GroupBoxStrzemiona, &GroupBoxSGN,
                                                            &GroupBoxSGU, &GroupBoxRysy, &GroupBoxRH, &GroupBoxCement})
    g->SetEnabled(edycja);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&ButtonOtulenia, &CheckBoxEx, &UpDownWiek, &UpDownCzas,
                                                            &UpDownOtD, &UpDownOtG, &UpDownDlugD, &UpDownDlugG,
                                                            &UpDownGrS, &UpDownFct, &UpDownRH})
    c->SetVisible(edycja);
  SpeedButtonKrok.SetVisible(edycja);
  LabelKrok.SetVisible(!edycja);
  UpDownDoPodp.SetVisible(edycja && m_.Rekord.Rodzaj < TRodzajMiejscaZbrojenia::Slup);
  UpDownUgD.SetVisible(edycja && dlug);
  UpDownUgC.SetVisible(edycja && calk);
  // Read-only: every list and number box yellow but the envelope list, the
  // multiplier and the humidity.
  const ui::Color kolor = edycja ? KolorTlaOkien() : ui::clYellow;
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &ComboBoxBet, &ComboBoxAcc, &ComboBoxAct, &ComboBoxCem, &EditWiek, &ComboBoxStD, &ComboBoxFiD, &EditOtD,
           &EditDlugD, &EditDoPodp, &ComboBoxStG, &ComboBoxFiG, &EditOtG, &EditDlugG, &ComboBoxStS, &ComboBoxFiS,
           &ComboBoxCiete, &EditGrS, &ComboBoxWar, &ComboBoxDlug, &ComboBoxCalk, &EditUgD, &EditUgC, &ComboBoxRysaG,
           &ComboBoxRysaD, &EditCzas, &EditFct_eff, &EditOpis})
    c->SetColor(kolor);
}

}  // namespace qd6::wyniki

namespace qd6::wyniki {
namespace {

struct StanDanychPreta {
  Wyniki w;
  TMiejscePreta m;
};

// A new beam place of a task with two load cases: "Dozbroić ze wzg.na
// rysę" ticked shows the crack group, humidity and cement beside SGU.
const ui::FormRegistration kRejestracjaDanychPreta{"Varnel6", "TFormDaneZelbR_EN", [] {
  return ui::MakeSample<StanDanychPreta>([](StanDanychPreta& s) {
    s.w.NaglowekZadania.LiczbaSchematow = 2;
    s.w.NazwyWariantow = {"Ciężar własny", "Obciążenie użytkowe"};
    s.w.AtrybutyWariantow = {1, 2};
    TZbrojenieBelki& r = s.m.Rekord = MiejscePrzykladowe(TRodzajMiejscaZbrojenia::Belka, 6);
    r.WariantDlugotrwaly = 1;
    r.WariantCalkowity = 2;
    auto f = std::make_unique<TFormDaneZelbR_EN>(s.w, s.m, true);
    f->FormActivate();
    f->CheckBoxDoRys.SetChecked(true);
    f->CheckBoxDoRysClick();
    return f;
  });
}};

}  // namespace
}  // namespace qd6::wyniki
