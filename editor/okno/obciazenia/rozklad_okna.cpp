#include "editor/okno/obciazenia/rozklad_okna.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>
#include <string>

#include "common/rejestr.h"
#include "common/typ_modelu.h"
#include "common/zadanie_pliki.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/rozklad.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/cisnienia/okno_stare_nowe.h"
#include "editor/okno/obciazenia/panel_obciazen.h"
#include "common/liczby.h"
#include "editor/okno/szkic.h"
#include "editor/okno/edycja/odczyty_wspolrzednych.h"
#include "editor/okno/obciazenia/pokaz_rozlozone.h"
#include "editor/okno/obciazenia/polacz_obciazenia.h"
#include "editor/okno/obciazenia/rysunek_rozkladu.h"
#include "editor/porady.h"
#include "editor/schematy.h"
#include "editor/zestaw_okien/miejsce_dialogu.h"
#include "platform/pliki.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace ob = obciazenia;

namespace {

const char* const kKluczPlyty = "SOFTWARE\\QD6\\Setup\\PLATE";

void UstawNumeracje(ui::GroupBox& g, ui::RadioButton& kolejno, ui::RadioButton& wybor, const char* podpis) {
  g.SetCaption(podpis);
  kolejno.SetCaption("Po kolei");
  kolejno.SetChecked(true);
  wybor.SetCaption("Z wyborem");
}

// Distributing or summing renumbers the cases, so the added variants and
// the attribute sets of the results program go: each, when the task has
// it, is asked about first. False when the user keeps them ("Nie").
bool WariantyMoznaUsunac(Edytor& e) {
  if (e.Naglowek().LiczbaWariantowDodanych >= 1 &&
      KomunikatEdytora(e, "PYTANIE", "Warianty dodane będą usunięte", "Kontynuować?", "Nie", "Tak"))
    return false;
  if (platform::FileExists(e.zadanie.Sciezka("ZES")) &&
      KomunikatEdytora(e, "PYTANIE", "Zestawy atrybutów będą usunięte", "Kontynuować?", "Nie", "Tak"))
    return false;
  return true;
}

// The bar pick of bar models (also 3-D objects showing only bars); plane
// elements otherwise.
bool RozkladNaPretach(const TFormDane& okno, const Edytor& e) {
  const TypModeluZadania t = TypModelu(e.zadanie.Naglowek);
  if (t == TypModeluZadania::Powloka) return okno.TylkoBelki.Checked() || e.ElementyPlaskie.empty();
  return t < TypModeluZadania::OsiowaSymetria;
}

}  // namespace

TFormWybierzZmienneB::TFormWybierzZmienneB() : Form("TFormWybierzZmienneB") {
  SetCaption("Obciążenia zmienne");
  SetBorderStyle(ui::bsDialog);
  Label1.SetCaption("Numeracja wybranych");
  UstawNumeracje(GroupBoxNumeracja, RadioButtonKolejno, RadioButtonWybor, " obszarów ");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.SetCaption("OK");
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  ui::Describe(*this, {&Label1, ui::Item(ui::Group(GroupBoxNumeracja, {&RadioButtonKolejno, &RadioButtonWybor})).Fill(),
                       ui::Buttons{&SpeedButtonAnuluj, ui::Stretch(), &ButtonOK}});
}

TFormWybierzZmienne::TFormWybierzZmienne(Edytor* e, bool powrot) : Form("TFormWybierzZmienne"), e_(e) {
  SetCaption("Obciążenia zmienne");
  SetBorderStyle(ui::bsDialog);
  GroupBoxSposob.SetCaption(" Sposób wyboru ");
  RadioButtonObszar.SetCaption("Wybór obszarów");
  RadioButtonObszar.SetChecked(true);
  RadioButtonLinie.SetCaption("Podział liniami");
  LabelX.SetCaption("X");
  LabelY.SetCaption("Y");
  LabelOpis.SetCaption("Wpisuj współrzędne oddzielone średnikiem (1,2;3.4;)");
  UstawNumeracje(GroupBoxNumeracja, RadioButtonKolejno, RadioButtonWybor, " Numeracja wybranych obszarów ");
  // The coordinate boxes take the characters of a signed real and ";".
  for (ui::Edit* e : {&EditX, &EditY}) {
    e->OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
      if (k == '\r') {
        k = 0;
        ButtonOK.SetFocus();
        return;
      }
      const std::string dozwolone = "0123456789-+.,;eE \b";
      if (dozwolone.find(static_cast<char>(k)) == std::string::npos) k = 0;
    };
  }
  RadioButtonObszar.OnClick = [this](ui::Component*) { UstawSposob(); };
  RadioButtonLinie.OnClick = [this](ui::Component*) {
    UstawSposob();
    WybranoLinie();
  };
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SpeedButtonPomoc.SetCaption("?");
  ButtonOK.SetCaption("OK");
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ui::Describe(*this, {ui::Group(GroupBoxSposob, {&RadioButtonObszar, &RadioButtonLinie}),
                       ui::Grid(2, {&LabelX, ui::Item(&EditX).Chars(40).Fill(), &LabelY, ui::Item(&EditY).Chars(40).Fill()}),
                       &LabelOpis, ui::Group(GroupBoxNumeracja, {&RadioButtonKolejno, &RadioButtonWybor}),
                       ui::Buttons{&SpeedButtonAnuluj, &SpeedButtonPomoc, ui::Stretch(), &ButtonOK}});
  UstawSposob();
  if (!e_) return;
  PodlaczPorade(*e_, SpeedButtonPomoc, ButtonOK, "Obciążenia zmienne");
  // The x and y of the nodes with coordinate read-outs, each once (within
  // 1e-4), ascending, as the dividing lines.
  std::vector<double> xs, ys;
  auto dodaj = [](std::vector<double>& v, double x) {
    if (std::none_of(v.begin(), v.end(), [x](double y) { return std::fabs(x - y) < 1e-4; })) v.push_back(x);
  };
  for (const TOdczytRysunku& o : e_->Opisy.OdczytyRysunku)
    if (o.Rodzaj == kOdczytWspolrzednych && !o.PunktAlternatywny && o.Numer >= 1 && o.Numer <= e_->LiczbaWezlow()) {
      dodaj(xs, e_->WspolrzedneWezlow[o.Numer - 1].x);
      dodaj(ys, e_->WspolrzedneWezlow[o.Numer - 1].y);
    }
  if (powrot) GroupBoxSposob.SetEnabled(false);
  if (xs.empty()) return;
  auto tekst = [&e](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    std::string t;
    for (double x : v) t += FormatujWartosc(e->Liczby, 0, 4, 4, x) + ";";
    return t;
  };
  EditX.SetText(tekst(xs));
  EditY.SetText(tekst(ys));
  RadioButtonLinie.SetChecked(true);
  UstawSposob();
}

// "Podział liniami" without coordinate read-outs: a plate may take the
// coordinates of its column nodes (read out on them, and the dialog shown
// again); otherwise the read-outs are taken off the sketch.
void TFormWybierzZmienne::WybranoLinie() {
  if (!e_ || !RadioButtonLinie.Checked()) return;
  Edytor& e = *e_;
  auto& odczyty = e.Opisy.OdczytyRysunku;
  const bool sa = std::any_of(odczyty.begin(), odczyty.end(), [](const TOdczytRysunku& o) {
    return o.Rodzaj == kOdczytWspolrzednych && !o.PunktAlternatywny;
  });
  if (!sa && e.TypModelu() == TypModeluZadania::Plyta &&
      !KomunikatEdytora(e, "PYTANIE", "Odczytać współrzędne węzlów", "podpartych na słupach?", "Nie", "Tak")) {
    std::vector<TTypPodpory> typy;
    static_cast<void>(CzytajRekordy(e.Pliki().TYP, typy));  // read only: a damaged file gives its whole records
    std::vector<std::int32_t> wezly;
    for (const TPodpora& p : e.PodporyWezlow)
      if (p.Typ >= 1 && static_cast<std::size_t>(p.Typ) <= typy.size() && typy[p.Typ - 1].Rodzaj == TRodzajPodpory::Slup)
        wezly.push_back(p.Wezel);
    if (wezly.empty()) {
      KomunikatEdytora(e, "UWAGA", "W modelu nie ma słupów", "", "OK");
      return;
    }
    for (std::int32_t w : wezly) {
      TOdczytRysunku o{};
      o.Rodzaj = kOdczytWspolrzednych;
      o.Numer = w;
      odczyty.push_back(o);
    }
    e.Rysunek.PokazWsp = true;
    OdczytSlupow = true;
    SetModalResult(ui::mrRetry);
    return;
  }
  std::erase_if(odczyty, [](const TOdczytRysunku& o) { return o.Rodzaj == kOdczytWspolrzednych && o.Klucz == 0; });
}

void TFormWybierzZmienne::UstawSposob() {
  const bool linie = RadioButtonLinie.Checked();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelX, &EditX, &LabelY, &EditY, &LabelOpis})
    c->SetVisible(linie);
  // Cells between lines are numbered in order.
  if (linie) RadioButtonKolejno.SetChecked(true);
  RadioButtonWybor.SetVisible(!linie);
}

void TFormWybierzZmienne::ButtonOKClick() {
  if (RadioButtonLinie.Checked()) {
    ui::Edit* pusty = EditX.Text().find_first_not_of(" ") == std::string::npos   ? &EditX
                      : EditY.Text().find_first_not_of(" ") == std::string::npos ? &EditY
                                                                                  : nullptr;
    if (pusty) {
      KomunikatEdytora(*e_, "UWAGA", "Nie ma współrzędnych", "", "OK");
      pusty->SetFocus();
      return;
    }
  }
  SetModalResult(ui::mrOk);
}

TFormNext::TFormNext(bool nastepny) : Form("TFormNext"), Nastepny(nastepny) {
  SetCaption(" Rozkład obc.");
  SetBorderStyle(ui::bsDialog);
  ButtonNastepny.SetCaption("Następny schemat");
  ButtonTenSam.SetCaption("Ten sam schemat");
  CheckBoxNiePytaj.SetCaption("Nie pytaj więcej");
  // The current choice in bold; the question can be given up only while
  // it is "next".
  ButtonNastepny.GetFont().Style = nastepny ? ui::FontStyles{ui::fsBold} : ui::FontStyles{0};
  ButtonTenSam.GetFont().Style = nastepny ? ui::FontStyles{0} : ui::FontStyles{ui::fsBold};
  CheckBoxNiePytaj.SetVisible(nastepny);
  ButtonNastepny.OnClick = [this](ui::Component*) {
    Nastepny = true;
    SetModalResult(ui::mrOk);
  };
  ButtonTenSam.OnClick = [this](ui::Component*) {
    Nastepny = false;
    SetModalResult(ui::mrOk);
  };
  ui::Describe(*this, {ui::Fill(ButtonNastepny), ui::Fill(ButtonTenSam), &CheckBoxNiePytaj});
}

TFormNumerR::TFormNumerR(std::int32_t schemat, std::int32_t liczbaPol) : Form("TFormNumerR") {
  SetCaption("Rozkład");
  SetBorderStyle(ui::bsDialog);
  // One button a field, the hidden ones giving their room up: the dialog
  // is as tall as the buttons it offers.
  std::vector<ui::Item> kolumna;
  for (int k = 1; k <= 25; ++k) {
    auto b = std::make_unique<ui::SpeedButton>(this, "SpeedButton" + std::to_string(k));
    kolumna.push_back(ui::Item(b.get()).Fill().Collapse());
    b->SetCaption(std::to_string(k) + " / " + std::to_string(schemat + k - 1) + "." + std::to_string(schemat));
    b->SetVisible(k == 1 || k <= liczbaPol + 1);
    b->OnClick = [this, k](ui::Component*) {
      Wybrany = k;
      SetModalResult(ui::mrOk);
    };
    Przyciski.push_back(std::move(b));
  }
  ui::Describe(*this, ui::Column(kolumna).Gap(0));
}

RozkladOkna::RozkladOkna(TFormDane& okno, Edytor& e)
    : RozlozSchemat(&okno.PopupMenuObc, "RozlozSchemat", "Rozłóż obciążenie"),
      SumujRozlozone(&okno.PopupMenuObc, "SumujRozlozone", "Sumuj rozłożone"),
      PokazRozlozone(&okno.PopupMenuObc, "PokazRozlozone", "Pokaż rozłożone"),
      PokazOdczytyZmienne(&okno.PopupMenuObc, "PokazOdczytyZmienne", "Pokaż odczyty"),
      StarySposob(&okno.PopupMenuObc, "StarySposob", "Stary sposób"),
      ZamienCiagle(&okno.PopupMenuObc, "ZamienCiagle", "Zamień obc.ciągłe "),
      PolaczPola(&okno.PopupMenuObc, "PolaczPola", "Sumuj schematy"),
      RozkladPow(&okno.PopupMenuObc, "RozkladPow", "Rozłóż obciążenie"),
      okno_(okno),
      e_(e) {
  PolaczPola.OnClick = [this](ui::Component*) { PolaczPolaObciazen(okno_, e_); };
  StarySposob.OnClick = [this](ui::Component*) {
    StarySposob.SetChecked(!StarySposob.Checked());
    static_cast<void>(ZapiszFlageRejestru(kKluczPlyty, "Rozklad", StarySposob.Checked()));  // a setting: a failed write keeps the stored one
  };
  ZamienCiagle.OnClick = [this](ui::Component*) {
    if (!ZamienZmienneNaStale(e_)) {
      KomunikatEdytora(e_, "BŁĄD", "Błąd zapisu pliku", "", "OK");
      return;
    }
    KomunikatEdytora(e_, "UWAGA", "Sprawdź sumy obciążeń w schematach", "", "OK");
  };
  RozkladPow.OnClick = [this](ui::Component*) {
    // The answer shows bars alone or shells alone; the menu then offers
    // their cases. Closing the question changes nothing.
    ZapytajPretyLubPowloki(e_);
  };
  // A new window shows no distribution.
  e.Rysunek.Rozklad = StanRozkladuNaSzkicu{};
  PokazOdczytyZmienne.OnClick = [this](ui::Component*) {
    StanRozkladuNaSzkicu& r = e_.Rysunek.Rozklad;
    r.PokazOdczytyZmienne = !r.PokazOdczytyZmienne;
    PokazOdczytyZmienne.SetChecked(r.PokazOdczytyZmienne);
    okno_.Przerysuj();
  };
  // The "Obciążenia" button ends the display of a distribution and takes
  // its field labels away.
  auto obciazenia = okno.SpeedButtonSchemat.OnClick;
  okno.SpeedButtonSchemat.OnClick = [this, obciazenia](ui::Component* c) {
    StanRozkladuNaSzkicu& r = e_.Rysunek.Rozklad;
    if (r.PokazPolaRozkladu) {
      r.PokazPolaRozkladu = r.PokazOdczytyZmienne = false;
      UsunOpisyPol(e_);
      okno_.Przerysuj();
    }
    if (obciazenia) obciazenia(c);
  };
  auto poprzedni = okno.PopupMenuObc.OnPopup;
  okno.PopupMenuObc.OnPopup = [this, poprzedni](ui::Component* c) {
    if (poprzedni) poprzedni(c);
    UstawMenu(e_);
  };
  // "Zakończ" of the area pick accepts the areas.
  auto zakoncz = okno.SpeedButtonZakoncz.OnClick;
  okno.SpeedButtonZakoncz.OnClick = [this, zakoncz](ui::Component* c) {
    if (RozkladWToku) Przyjmij(e_);
    if (zakoncz) zakoncz(c);
  };
  UstawMenu(e_);
}

void RozkladOkna::UstawMenu(Edytor& e) {
  RozlozSchemat.Clear();
  SumujRozlozone.Clear();
  std::vector<TSchematObciazen> war;
  static_cast<void>(CzytajRekordy(e.Pliki().WAR, war));  // read only: a damaged file gives its whole records
  const std::size_t n = std::min<std::size_t>(war.size(), static_cast<std::size_t>(std::max(e.Naglowek().LiczbaSchematow, 0)));
  const bool prety = RozkladNaPretach(okno_, e);
  const TypModeluZadania t = TypModelu(e.zadanie.Naglowek);
  // A shell of bars and plane elements, neither shown alone, first says
  // which it distributes ("Rozłóż obciążenie" of RozkladPow).
  const bool oba = t == TypModeluZadania::Powloka && !e.ElementyPretowe.empty() && !e.ElementyPlaskie.empty() &&
                   !okno_.TylkoBelki.Checked() && !okno_.TylkoPlyty.Checked();
  const bool plaskie = t == TypModeluZadania::Plyta || (t == TypModeluZadania::Powloka && !prety && !oba);
  std::set<std::int32_t> pelne;
  if (prety && !oba) {
    std::vector<TObcLiniowe> lib;
    static_cast<void>(CzytajRekordy(e.Pliki().LIB, lib));  // read only: a damaged file gives its whole records
    for (const TObcLiniowe& r : lib)
      if (r.Element > 0) pelne.insert(r.Schemat);
  } else if (plaskie) {
    std::vector<TCisnienie> cis;
    static_cast<void>(CzytajRekordy(e.Pliki().CIS, cis));  // read only: a damaged file gives its whole records
    for (const TCisnienie& r : cis)
      if (r.Element > 0) pelne.insert(r.Schemat);
  }
  std::set<std::int32_t> zrodla;
  for (std::size_t j = 1; j <= n; ++j) {
    const TSchematObciazen& s = war[j - 1];
    const std::string nazwa = std::to_string(j) + "." + s.Nazwa.Tekst();
    const std::int32_t numer = static_cast<std::int32_t>(j);
    if (s.SchematZrodlowy == 0 && pelne.count(numer)) {
      ui::MenuItem* m = RozlozSchemat.Add("RozlozSchemat" + std::to_string(j), nazwa);
      m->OnClick = [this, numer](ui::Component*) { RozpocznijRozkladSchematu(e_, numer); };
    }
    const std::int32_t z = s.SchematZrodlowy;
    if (z > 0 && zrodla.insert(z).second) {
      ui::MenuItem* m = SumujRozlozone.Add("SumujRozlozone" + std::to_string(z), std::to_string(z) + "." + s.Nazwa.Tekst());
      m->OnClick = [this, z](ui::Component*) {
        Edytor& ed = e_;
        if (!WariantyMoznaUsunac(ed)) return;
        PokazPorade(ed, 1, "Sumuj obciążenia");
        if (okno_.PanelObc.Visible()) okno_.PrzyciskiObciazen->ButtonKoniecObc.Click();
        if (ob::SumujRozlozoneSchematy(ed, z) > 0) okno_.Przerysuj();
      };
    }
  }
  RozlozSchemat.SetVisible(okno_.SpeedButtonMenu.Down() && RozlozSchemat.Count() > 0);
  SumujRozlozone.SetVisible(!zrodla.empty());
  PokazRozlozone.Clear();
  for (std::int32_t z : zrodla) {
    ui::MenuItem* m = PokazRozlozone.Add("PokazRozlozone" + std::to_string(z), std::to_string(z) + "." + war[z - 1].Nazwa.Tekst());
    m->OnClick = [this, z](ui::Component*) { PokazSchematRozlozony(okno_, e_, z); };
  }
  PokazRozlozone.SetVisible(!zrodla.empty());
  const StanRozkladuNaSzkicu& r = e.Rysunek.Rozklad;
  PokazOdczytyZmienne.SetVisible(r.PokazPolaRozkladu);
  PolaczPola.SetVisible(r.PokazPolaRozkladu &&
                        std::any_of(e.Opisy.OdczytyRysunku.begin(), e.Opisy.OdczytyRysunku.end(),
                                    [](const TOdczytRysunku& o) { return o.Rodzaj == kOdczytPolaRozkladu; }));
  PokazOdczytyZmienne.SetChecked(r.PokazOdczytyZmienne);
  RozkladPow.SetVisible(okno_.SpeedButtonMenu.Down() && oba && zrodla.empty());
  StarySposob.SetVisible(RozlozSchemat.Visible());
  std::vector<TTypObcCiaglego> typy;
  ZamienCiagle.SetVisible(t == TypModeluZadania::Plyta && CzytajRekordy(e.Pliki().TYC, typy) &&
                          std::any_of(typy.begin(), typy.end(), [](const TTypObcCiaglego& y) { return y.P[1] != 0; }));
  bool stary = false;
  if (!CzytajFlageRejestru(kKluczPlyty, "Rozklad", stary)) static_cast<void>(ZapiszFlageRejestru(kKluczPlyty, "Rozklad", false));  // a setting: a failed write keeps the stored one
  StarySposob.SetChecked(stary);
}

bool RozkladOkna::Pokaz(ui::Form& d) {
  const bool ok = okno_.PokazDialog(d) == ui::mrOk;
  return ok;
}

bool RozkladOkna::RozpocznijRozkladSchematu(Edytor& e, std::int32_t s) {
  if (RozkladWToku) return false;
  // The open case is written and closed: the distribution rewrites files.
  if (okno_.PanelObc.Visible()) okno_.PrzyciskiObciazen->ButtonKoniecObc.Click();
  if (e.AktualnySchemat > 0) ZakonczObciazenia(e);
  TNaglowekZadania& h = e.Naglowek();
  if (!WariantyMoznaUsunac(e)) return false;
  PokazPorade(e, 1, "Rozkład obciążenia");
  const bool prety = RozkladNaPretach(okno_, e);
  if (!ob::MoznaRozlozyc(e, s, prety, okno_.TylkoPlyty.Checked())) return false;
  NaPretach = prety;
  bool linie = false;
  std::string tekstX, tekstY;
  if (prety) {
    TFormWybierzZmienneB d;
    if (!Pokaz(d)) return false;
    KolejnePola = d.RadioButtonKolejno.Checked();
  } else if (TypModelu(h) == TypModeluZadania::Plyta && StarySposob.Checked()) {
    // The old way: the fields are picked at once, one after another.
    KolejnePola = true;
  } else {
    // After the coordinates of the column nodes were read out the dialog
    // comes again with them as its dividing lines.
    bool powrot = false, ok = false;
    for (;;) {
      TFormWybierzZmienne d(&e, powrot);
      ok = Pokaz(d);
      if (d.OdczytSlupow && !powrot) {
        okno_.Przerysuj();
        powrot = true;
        continue;
      }
      KolejnePola = d.RadioButtonKolejno.Checked();
      linie = d.RadioButtonLinie.Checked();
      tekstX = d.EditX.Text();
      tekstY = d.EditY.Text();
      break;
    }
    if (!ok) return false;
    // 3-D objects number their areas in order whatever was chosen.
    if (TypModelu(h) == TypModeluZadania::Powloka) KolejnePola = true;
  }
  if (linie) {
    const auto podzial = ob::PodzialLiniami(e, s, tekstX, tekstY);
    if (!podzial.empty()) ob::UtworzSchematyZmienne(e, s, podzial);
    okno_.Przerysuj();
    return !podzial.empty();
  }
  SchematRozkladany = s;
  LiczbaPol = 0;
  NumerPola = 0;
  SchematyPol.clear();
  ObciazoneElementy = ob::ElementyObciazone(e, s, prety);
  PoleElementu.assign(ObciazoneElementy.size(), 0);
  RozkladWToku = true;
  e.Rysunek.SchematRozkladu = s;
  // The sketch outlines the fields as they are picked.
  StanRozkladuNaSzkicu& r = e.Rysunek.Rozklad;
  r.WToku = true;
  r.PokazPolaRozkladu = r.PokazOdczytyZmienne = false;
  r.UzytePola.clear();
  r.NaPretach = prety;
  r.Schemat = s;
  r.PolaElementow.assign(PoleElementu.size(), 0);
  auto wybor = [this, &e] { PrzypiszPoleRozkladu(e); };
  if (prety) okno_.EdycjaGeometrii->RozpocznijWyborDlaPolecenia("Wybierz miejsca", wybor, true, false);
  else okno_.EdycjaGeometrii->RozpocznijWyborPretow("Wybierz miejsca", wybor);
  okno_.Przerysuj();
  return true;
}

void RozkladOkna::PrzypiszPoleRozkladu(Edytor& e) {
  const std::vector<std::int32_t> wybrane = NaPretach ? e.ZbiorWyboru : EdycjaOkna::WybranePlaskie(e);
  if (wybrane.empty()) return;
  if (StarySposob.Checked()) {
    // The old way: from the second pick on the user says whether it opens
    // the next field (the same answer stays once not asked any more).
    if (NumerPola > 0 && PytajONastepny) {
      TFormNext d(KolejnePola);
      NaMiejscu(d, {okno_.PaintBoxSzkic.Width() / 2 - d.Width() / 2, okno_.PaintBoxSzkic.Height() / 2 - d.Height() / 2});
      if (d.ShowModal() != ui::mrOk) return;
      KolejnePola = d.Nastepny;
      if (d.CheckBoxNiePytaj.Checked()) PytajONastepny = false;
    }
    if (KolejnePola || NumerPola == 0) ++NumerPola;
  } else if (KolejnePola || SchematyPol.size() <= 1) {
    ++NumerPola;
  } else {
    TFormNumerR d(SchematRozkladany, std::max(LiczbaPol, NumerPola));
    okno_.NaMiejsceDialogu(d);
    if (d.ShowModal() != ui::mrOk || d.Wybrany < 1) return;
    NumerPola = d.Wybrany;
  }
  LiczbaPol = std::max(LiczbaPol, NumerPola);
  const std::int32_t schemat = SchematRozkladany + NumerPola - 1;
  SchematyPol.push_back(schemat);
  StanRozkladuNaSzkicu& r = e.Rysunek.Rozklad;
  if (std::find(r.UzytePola.begin(), r.UzytePola.end(), schemat) == r.UzytePola.end()) r.UzytePola.push_back(schemat);
  for (std::int32_t el : wybrane)
    if (el >= 1 && static_cast<std::size_t>(el) <= PoleElementu.size()) {
      PoleElementu[el - 1] = NumerPola;
      ObciazoneElementy[el - 1] = 0;
      if (static_cast<std::size_t>(el) <= r.PolaElementow.size()) r.PolaElementow[el - 1] = schemat;
    }
  // The field gets its label at the most central element of the pick.
  OznaczPolePrzyElementach(e, wybrane);
  if (std::none_of(ObciazoneElementy.begin(), ObciazoneElementy.end(), [](std::uint8_t z) { return z != 0; })) {
    // The last loaded element picked: accepted as by "Zakończ", which frees
    // this handler; nothing of it is touched after.
    TFormDane& okno = okno_;
    okno.SpeedButtonZakoncz.Click();
    okno.Przerysuj();
    return;
  }
  okno_.Przerysuj();
}

void RozkladOkna::Przyjmij(Edytor& e) {
  RozkladWToku = false;
  e.Rysunek.SchematRozkladu = 0;
  {
    StanRozkladuNaSzkicu& r = e.Rysunek.Rozklad;
    r.WToku = false;
    r.PolaElementow.clear();
    r.UzytePola.clear();
    UsunOpisyPol(e);
  }
  const std::int32_t s = SchematRozkladany;
  SchematRozkladany = 0;
  const std::vector<std::int32_t> pola = std::move(PoleElementu);
  PoleElementu.clear();
  ObciazoneElementy.clear();
  NumerPola = LiczbaPol = 0;
  if (s > 0) ob::PrzyjmijSchematyZmienne(e, s, pola, NaPretach);
}

namespace {

const ui::FormRegistration kRejestracjaZmiennychB{"Tobrin6", "TFormWybierzZmienneB",
                                                  [] { return ui::MakeSample<TFormWybierzZmienneB>(); }};
// The dividing lines shown.
const ui::FormRegistration kRejestracjaZmiennych{"Tobrin6", "TFormWybierzZmienne", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    auto f = std::make_unique<TFormWybierzZmienne>(&e);
    f->RadioButtonLinie.SetChecked(true);
    return f;
  });
}};
// All 25 fields offered.
const ui::FormRegistration kRejestracjaNumeruPola{"Tobrin6", "TFormNumerR", [] {
  return ui::MakeSample<bool>([](bool&) { return std::make_unique<TFormNumerR>(12, 30); });
}};
const ui::FormRegistration kRejestracjaNastepnego{"Tobrin6", "TFormNext", [] {
  return ui::MakeSample<bool>([](bool&) { return std::make_unique<TFormNext>(true); });
}};

}  // namespace

}  // namespace qd6::edytor
