#include "editor/okno/obciazenia/pokaz_rozlozone.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "komunikaty/komunikat.h"
#include "common/typ_modelu.h"
#include "common/zadanie_pliki.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/rysunek_obciazen.h"
#include "editor/okno/obciazenia/rysunek_rozkladu.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

// Where the name of a line "k.S.name" starts (after its second "."), npos
// for a line without it.
std::size_t PoczatekNazwy(const std::string& linia) {
  const std::size_t a = linia.find('.');
  if (a == std::string::npos) return a;
  const std::size_t b = linia.find('.', a + 1);
  return b == std::string::npos ? b : b + 1;
}

}  // namespace

TFormObcRazem::TFormObcRazem(Edytor& e, std::int32_t s, bool plyta, bool kolory)
    : Form("TFormObcRazem"), e_(e), s_(s) {
  SetBorderStyle(ui::bsDialog);
  SetCaption("Obciążenia rozłożone");
  EditNowy.SetVisible(false);
  SpeedButtonZmien.SetCaption("Zmień");
  SpeedButtonZmien.SetHint("Zmiana opisu schematu");
  SpeedButtonZmien.SetVisible(false);
  GroupBoxJak.SetCaption(" Jak pokazać ");
  RadioButtonMapa.SetCaption("Mapa kolorów");
  RadioButtonWektory.SetCaption("Wektory");
  GroupBoxJak.SetVisible(plyta);
  (kolory || !plyta ? RadioButtonMapa : RadioButtonWektory).SetChecked(true);
  GroupBox1.SetCaption(" Do opisu ");
  CheckBoxPole.SetCaption("Numer pola");
  CheckBoxSchemat.SetCaption("Numer schematu");
  CheckBoxWart.SetCaption("Wartość obciążenia");
  GroupBox2.SetCaption(" Wybór miejsca opisu ");
  RadioButtonAuto.SetCaption("Automatycznie");
  RadioButtonWybor.SetCaption("Przez wskazanie");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Przyjęcie danych i wybór miejsc");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  SetColor(KolorTlaOkien());
  ui::Describe(*this, {ui::Item(&ListBoxWar).Chars(38).Lines(5).Fill(), ui::Row{ui::Item(&EditNowy).Chars(26).Fill(), &SpeedButtonZmien},
                       ui::Group(GroupBoxJak, ui::Row{&RadioButtonMapa, &RadioButtonWektory}),
                       ui::Group(GroupBox1, ui::Grid(2, {&CheckBoxPole, &CheckBoxSchemat, &CheckBoxWart, ui::Empty()})),
                       ui::Group(GroupBox2, ui::Row{&RadioButtonAuto, &RadioButtonWybor}),
                       ui::Buttons{&SpeedButtonHelp, &SpeedButtonAnuluj, ui::Stretch(), &ButtonOK}});

  // The field cases of the distribution, "k.S.name".
  static_cast<void>(CzytajRekordy(e_.Pliki().WAR, rekordy_));  // read only: a damaged file gives its whole records
  for (std::size_t k = 0; k < rekordy_.size(); ++k)
    if (rekordy_[k].SchematZrodlowy == s_)
      ListBoxWar.Items().Add(std::to_string(k + 1) + "." + std::to_string(s_) + "." + rekordy_[k].Nazwa.Tekst());
  const StanRozkladuNaSzkicu& r = e.Rysunek.Rozklad;
  CheckBoxPole.SetChecked(r.OpisNumerPola);
  CheckBoxSchemat.SetChecked(r.OpisNumerSchematu);
  CheckBoxWart.SetChecked(r.OpisWartosci);
  (r.OpisAutomatyczny ? RadioButtonAuto : RadioButtonWybor).SetChecked(true);
  CheckBoxWart.SetVisible(!r.OpisAutomatyczny);

  ListBoxWar.OnClick = [this](ui::Component*) { ListBoxWarClick(); };
  EditNowy.OnChange = [this](ui::Component*) { SpeedButtonZmien.SetEnabled(true); };
  // Enter renames by "Zmień": leaving the field renames nothing.
  EditNowy.EndsInputOnExit = false;
  EditNowy.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == U'\r') {
      k = 0;
      SpeedButtonZmienClick();
    }
  };
  SpeedButtonZmien.OnClick = [this](ui::Component*) { SpeedButtonZmienClick(); };
  CheckBoxPole.OnClick = [this](ui::Component*) { e_.Rysunek.Rozklad.OpisNumerPola = CheckBoxPole.Checked(); };
  CheckBoxSchemat.OnClick = [this](ui::Component*) { e_.Rysunek.Rozklad.OpisNumerSchematu = CheckBoxSchemat.Checked(); };
  RadioButtonAuto.OnClick = [this](ui::Component*) { RadioButtonAutoClick(); };
  RadioButtonWybor.OnClick = [this](ui::Component*) { RadioButtonAutoClick(); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazPorade(e_, 2, "Pokaż zmienne");
    ButtonOK.SetFocus();
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
}

void TFormObcRazem::ListBoxWarClick() {
  const int i = ListBoxWar.ItemIndex();
  if (i < 0) return;
  // The name: the line without "k." and "S.".
  const std::string linia = ListBoxWar.Items()[i];
  const std::size_t b = PoczatekNazwy(linia);
  EditNowy.SetText(b == std::string::npos ? "" : linia.substr(b));
  EditNowy.SetVisible(true);
  SpeedButtonZmien.SetVisible(true);
  EditNowy.SetFocus();
}

void TFormObcRazem::SpeedButtonZmienClick() {
  const int i = ListBoxWar.ItemIndex();
  if (i < 0) return;
  const std::string linia = ListBoxWar.Items()[i];
  const std::size_t b = PoczatekNazwy(linia);
  if (b == std::string::npos) return;
  ListBoxWar.Items()[i] = linia.substr(0, b) + EditNowy.Text();
  zmienione_ = true;
  EditNowy.SetVisible(false);
  SpeedButtonZmien.SetVisible(false);
  ButtonOK.SetFocus();
}

void TFormObcRazem::RadioButtonAutoClick() {
  // The labels placed the other way go.
  UsunOpisyPol(e_);
  CheckBoxWart.SetVisible(RadioButtonWybor.Checked());
}

void TFormObcRazem::ButtonOKClick() {
  StanRozkladuNaSzkicu& r = e_.Rysunek.Rozklad;
  r.OpisNumerPola = CheckBoxPole.Checked();
  r.OpisNumerSchematu = CheckBoxSchemat.Checked();
  r.OpisWartosci = CheckBoxWart.Checked();
  if (zmienione_) {
    for (int i = 0; i < ListBoxWar.Items().Count(); ++i) {
      const std::string linia = ListBoxWar.Items()[i];
      const std::size_t b = PoczatekNazwy(linia);
      if (b == std::string::npos) continue;
      const int k = std::atoi(linia.c_str());
      if (k < 1 || static_cast<std::size_t>(k) > rekordy_.size()) continue;
      rekordy_[static_cast<std::size_t>(k - 1)].Nazwa.Ustaw(linia.substr(b).substr(0, 40));
    }
    static_cast<void>(ZapisUdany(e_, e_.Pliki().WAR, e_.Pliki().WAR.ZapiszWszystkie(rekordy_)));  // its message is shown
  }
  if (RadioButtonAuto.Checked()) OznaczPolaAutomatycznie(e_);
  r.OpisAutomatyczny = RadioButtonAuto.Checked();
  SetModalResult(ui::mrOk);
}

void PokazSchematRozlozony(TFormDane& okno, Edytor& e, std::int32_t s) {
  const TypModeluZadania t = TypModelu(e.Naglowek());
  const bool naPretach = ModelPretowy(t) || (t == TypModeluZadania::Powloka && e.ElementyPlaskie.empty());
  OdtworzPolaRozkladu(e, s, naPretach);
  StanRozkladuNaSzkicu& r = e.Rysunek.Rozklad;
  r.OpisNumerPola = r.OpisNumerSchematu = true;
  r.PokazPolaRozkladu = true;
  okno.KoniecTrybuEdycji(false, false);
  bool ok = false, kolory = false;
  {
    TFormObcRazem d(e, s, t == TypModeluZadania::Plyta, e.Rysunek.PokazCisnien == 1);
    d.SetLeft(okno.PozycjaOkna.X);
    d.SetTop(okno.PozycjaOkna.Y);
    ok = d.ShowModal() == ui::mrOk;
    okno.PozycjaOkna = {d.Left(), d.Top()};
    kolory = d.RadioButtonMapa.Checked();
    if (ok && d.GroupBoxJak.Visible()) okno.ObciazeniaStatyczne->UstawPokazCisnien(kolory ? 1 : 4);
  }
  if (!ok) {
    okno.KoniecTrybuEdycji(true, true);
    return;
  }
  r.PokazOdczytyZmienne = true;
  if (r.OpisAutomatyczny) {
    okno.KoniecTrybuEdycji(true, true);
    okno.Przerysuj();
    return;
  }
  // Each element picked gets a field label; only elements of a field are
  // offered.
  okno.EdycjaGeometrii->RozpocznijWyborPretow("Odczyt numerów schematów - wybierz miejsca", [&okno, &e] {
    StanRozkladuNaSzkicu& st = e.Rysunek.Rozklad;
    const std::vector<std::int32_t> wybrane = st.NaPretach ? e.ZbiorWyboru : EdycjaOkna::WybranePlaskie(e);
    for (std::int32_t n : wybrane) {
      if (n < 1 || static_cast<std::size_t>(n) > st.PolaElementow.size() || st.PolaElementow[n - 1] == 0) continue;
      TOdczytRysunku o{};
      o.Rodzaj = kOdczytPolaRozkladu;
      o.Numer = n;
      o.PiszNumer = st.NaPretach ? 0 : 1;
      e.Opisy.OdczytyRysunku.push_back(o);
    }
    okno.Przerysuj();
  });
  // The field labels take the sketch's title line.
  e.Edycja.OdczytObciazen = true;
  if (naPretach)
    for (std::size_t b = 0; b < e.DoWyboruPrety.size() && b < r.PolaElementow.size(); ++b)
      if (r.PolaElementow[b] == 0) e.DoWyboruPrety[b] = 0;
  okno.Przerysuj();
}

namespace {

// A plate's distribution, shown in colours.
const ui::FormRegistration kRejestracjaRozlozonych{"Tobrin6", "TFormObcRazem", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormObcRazem>(e, 1, true, true); });
}};

}  // namespace

}  // namespace qd6::edytor
