#include "editor/okno/edycja/ciegna_okna.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/edycja/edycja.h"
#include "editor/okno/edycja/dialogi_edycji.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/rysunek_pretow.h"
#include "editor/edytor.h"
#include "editor/okno/edycja/odczyty_wspolrzednych.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/edycja/rysunek_przegubow.h"
#include "editor/okno/szkic.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

std::string Kiloniutony(const Edytor& e, double v) { return FormatujWartosc(e.Liczby, 0, 4, 4, v) + " kN"; }

const char* const kOpisScinania = "Pręty w których będzie uwzględnione ścinanie";

}  // namespace

// ------------------------------------------------------------- "Cięgna"

TFormCiegna::TFormCiegna(Edytor& e, const TDaneCiegna& dane, std::function<void(ui::KeyChar&)> klawisz) : Form("TFormCiegna"), e_(e) {
  SetCaption("Cięgna");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  GroupBoxSciskanie.SetCaption(" Ściskanie ");
  RadioButtonEuler.SetCaption("Graniczna siła wg Eulera");
  RadioButtonGraniczna.SetCaption("Graniczna siła");
  EditGraniczna.SetHint("Graniczna siła ściskająca cięgno");
  GroupBoxRozciaganie.SetCaption(" Rozciąganie ");
  RadioButtonZrywajaca.SetCaption("Siła zrywająca");
  EditZrywajaca.SetHint("Graniczna siła zrywająca cięgno");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamknięcie okna bez przyjęcia danych");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Przyjęcie danych, zamknięcie okna i przejście do wyboru prętów");
  PodlaczPorade(e_, SpeedButtonHelp, ButtonOK, "Elementy/Cięgna");
  ui::Describe(*this, {ui::Group(GroupBoxSciskanie, ui::Grid(2, {&RadioButtonEuler, ui::Empty(), &RadioButtonGraniczna,
                                                                 ui::Spin(EditGraniczna, UpDownGraniczna, 10)})),
                       ui::Group(GroupBoxRozciaganie, ui::Row{&RadioButtonZrywajaca, ui::Spin(EditZrywajaca, UpDownZrywajaca, 10)}),
                       &LabelEnter, ui::Buttons{&SpeedButtonHelp, ui::Stretch(), &SpeedButtonAnuluj, &ButtonOK}});

  EditGraniczna.SetText("0 kN");
  EditZrywajaca.SetText("1 kN");
  if (!dane.Euler && dane.Sila > 0) {
    RadioButtonZrywajaca.SetChecked(true);
    EditZrywajaca.SetText(Kiloniutony(e_, dane.Sila));
  } else {
    (dane.Euler ? RadioButtonEuler : RadioButtonGraniczna).SetChecked(true);
    if (dane.Sila != 0) EditGraniczna.SetText(Kiloniutony(e_, dane.Sila));
  }
  PokazPola();

  // The three buttons of the two groups act as one.
  for (ui::RadioButton* r : {&RadioButtonEuler, &RadioButtonGraniczna})
    r->OnClick = [this, r](ui::Component*) {
      if (!r->Checked()) return;
      RadioButtonZrywajaca.SetChecked(false);
      PokazPola();
      ButtonOK.SetFocus();
    };
  RadioButtonZrywajaca.OnClick = [this](ui::Component*) {
    if (!RadioButtonZrywajaca.Checked()) return;
    RadioButtonEuler.SetChecked(false);
    RadioButtonGraniczna.SetChecked(false);
    PokazPola();
    ButtonOK.SetFocus();
  };
  // A compression limit is negative whatever sign is typed.
  EditGraniczna.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    LabelEnter.SetVisible(true);
    if (k != '\r') {
      FiltrujZnakLiczby(false, true, k);
      return;
    }
    k = 0;
    EditGraniczna.SetText(Kiloniutony(e_, -std::fabs(TekstNaLiczbe(e_.Liczby, EditGraniczna.Text()))));
    LabelEnter.SetVisible(false);
    ButtonOK.SetFocus();
  };
  UpDownGraniczna.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    double v = TekstNaLiczbe(e_.Liczby, EditGraniczna.Text()) + (b == ui::btNext ? 1 : -1);
    if (v > -1e-6) v = 0;
    EditGraniczna.SetText(Kiloniutony(e_, v));
    LabelEnter.SetVisible(false);
  };
  EditZrywajaca.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    LabelEnter.SetVisible(true);
    if (k != '\r') {
      FiltrujZnakLiczby(false, false, k);
      return;
    }
    k = 0;
    EditZrywajaca.SetText(Kiloniutony(e_, TekstNaLiczbe(e_.Liczby, EditZrywajaca.Text())));
    LabelEnter.SetVisible(false);
    ButtonOK.SetFocus();
  };
  UpDownZrywajaca.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const double v = TekstNaLiczbe(e_.Liczby, EditZrywajaca.Text()) + (b == ui::btNext ? 1 : -1);
    EditZrywajaca.SetText(Kiloniutony(e_, std::max(v, 1.0)));
    LabelEnter.SetVisible(false);
  };
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  KlawiszeOK(e_, *this, ButtonOK, SpeedButtonHelp, klawisz, "Elementy/Cięgna");
}

void TFormCiegna::PokazPola() {
  const bool sciskanie = RadioButtonGraniczna.Checked(), zrywanie = RadioButtonZrywajaca.Checked();
  EditGraniczna.SetVisible(sciskanie);
  UpDownGraniczna.SetVisible(sciskanie);
  EditZrywajaca.SetVisible(zrywanie);
  UpDownZrywajaca.SetVisible(zrywanie);
}

TDaneCiegna TFormCiegna::Dane() const {
  TDaneCiegna d;
  d.Euler = RadioButtonEuler.Checked();
  d.Sila = TekstNaLiczbe(e_.Liczby, (RadioButtonZrywajaca.Checked() ? EditZrywajaca : EditGraniczna).Text());
  return d;
}

// ------------------------------------------------------------- the menus

CiegnaOkna::CiegnaOkna(TFormDane& okno, EdycjaOkna& edycja, Edytor& e)
    : Ciegna(&edycja.PopupMenuPrety, "Ciegna", "Cięgna"),
      ZadajCiegna(&Ciegna, "ZadajCiegna", "Zadaj cięgna.."),
      UsunCiegna(&Ciegna, "UsunCiegna", "Usuń cięgna"),
      OdczytCieg(&Ciegna, "OdczytCieg", "Odczyt danych"),
      PokazCieg(&Ciegna, "PokazCieg", "Pokaż cięgna"),
      PokazOdcCieg(&Ciegna, "PokazOdcCieg", "Pokaż odczyty"),
      Wsporniki(&edycja.PopupMenuPrety, "Wsporniki", "Wsporniki"),
      ZadajBT(&Wsporniki, "ZadajBT", "Zadaj"),
      UsunBT(&Wsporniki, "UsunBT", "Usuń"),
      PokazBT(&Wsporniki, "PokazBT", "Pokaż"),
      okno_(okno),
      edycja_(edycja),
      e_(e) {
  ZadajCiegna.OnClick = [this](ui::Component*) { RozpocznijZadawanie(); };
  UsunCiegna.OnClick = [this](ui::Component*) { RozpocznijUsuwanieOdczyt(true); };
  OdczytCieg.OnClick = [this](ui::Component*) {
    e_.Rysunek.PokazOdczytyCiegien = true;
    PokazOdcCieg.SetChecked(true);
    RozpocznijUsuwanieOdczyt(false);
  };
  PokazCieg.OnClick = [this](ui::Component*) {
    Sufler(e_, "Elementy/Cięgna/Pokaż");
    StanRysunku& r = e_.Rysunek;
    r.PokazCiegna = !r.PokazCiegna;
    okno_.Przerysuj();
  };
  PokazOdcCieg.OnClick = [this](ui::Component*) {
    StanRysunku& r = e_.Rysunek;
    r.PokazOdczytyCiegien = !r.PokazOdczytyCiegien;
    PokazOdcCieg.SetChecked(r.PokazOdczytyCiegien);
    okno_.Przerysuj();
  };
  ZadajBT.OnClick = [this](ui::Component*) { RozpocznijScinanie(true); };
  UsunBT.OnClick = [this](ui::Component*) { RozpocznijScinanie(false); };
  PokazBT.OnClick = [this](ui::Component*) {
    StanRysunku& r = e_.Rysunek;
    r.PokazWsporniki = !r.PokazWsporniki;
    okno_.Przerysuj();
    if (r.PokazWsporniki) RysujOpisWyboru(e_, okno_.PaintBoxSzkic.Canvas(), okno_.PaintBoxSzkic.Width(), kOpisScinania);
  };
}

void CiegnaOkna::UstawWidocznosc(const Edytor& e, bool pelny) {
  const TypModeluZadania typ = e.TypModelu();
  const auto& prety = e.ElementyPretowe;
  const bool wlasnosci = !prety.empty() && e.LiczbaMaterialow > 0 && e.LiczbaPrzekrojow > 0;
  auto jest = [&](auto warunek) { return std::any_of(prety.begin(), prety.end(), warunek); };
  const bool ciegna = jest([](const TPret& p) { return Ciegno(p); });
  const bool scinanie = jest([](const TPret& p) { return p.RodzajPreta == kPretZeScinaniem; });
  Ciegna.SetVisible(wlasnosci && pelny && typ != TypModeluZadania::KrataPlaska && typ != TypModeluZadania::Krata3D &&
                    typ != TypModeluZadania::BelkaProsta && typ != TypModeluZadania::Ruszt);
  Ciegna.SetChecked(ciegna);
  for (ui::MenuItem* m : {&PokazCieg, &UsunCiegna, &OdczytCieg}) m->SetVisible(ciegna);
  PokazOdcCieg.SetVisible(std::any_of(e.Opisy.OdczytyRysunku.begin(), e.Opisy.OdczytyRysunku.end(),
                                      [](const TOdczytRysunku& o) { return o.Rodzaj == kOdczytCiegna; }));
  Wsporniki.SetVisible(wlasnosci && pelny && static_cast<int>(typ) > 2);
  Wsporniki.SetChecked(scinanie);
  for (ui::MenuItem* m : {&PokazBT, &UsunBT}) m->SetVisible(scinanie);
  PokazCieg.SetChecked(e.Rysunek.PokazCiegna);
  PokazOdcCieg.SetChecked(e.Rysunek.PokazOdczytyCiegien);
  PokazBT.SetChecked(e.Rysunek.PokazWsporniki);
}

void CiegnaOkna::ZapiszPoZmianie() {
  ZapiszGeometrieIKrok(e_);
  edycja_.PoZmianie(e_);
}

void CiegnaOkna::RozpocznijZadawanie() {
  Sufler(e_, "Elementy/Cięgna/Zadaj");
  TFormCiegna d(e_, dane_, [this](ui::KeyChar& k) { okno_.ButtonZamknijKeyPress(k); });
  if (!edycja_.PokazDialog(d)) return;
  dane_ = d.Dane();
  e_.Rysunek.PokazCiegna = true;
  edycja_.RozpocznijWyborPretow("Zadawanie cięgien - wybierz pręty", [this] {
    if (UstawCiegna(e_, e_.ZbiorWyboru, true, dane_) > 0) ZapiszPoZmianie();
  });
  okno_.Przerysuj();
}

void CiegnaOkna::RozpocznijUsuwanieOdczyt(bool usun) {
  Sufler(e_, usun ? "Elementy/Cięgna/Usuń" : "Elementy/Cięgna/Odczyt");
  // The read-out pick shows the cables it may pick.
  e_.Rysunek.PokazCiegna = true;
  if (usun) {
    edycja_.RozpocznijWyborPretow("Usuwanie cięgien - wybierz pręty", [this] {
      if (UstawCiegna(e_, e_.ZbiorWyboru, false, dane_) == 0) return;
      for (std::int32_t b : e_.ZbiorWyboru) e_.DoWyboruPrety[b - 1] = 0;
      ZapiszPoZmianie();
    });
  } else {
    edycja_.RozpocznijOdczyt("Odczyt danych - wybierz cięgna", [this] {
      auto& lista = e_.Opisy.OdczytyRysunku;
      for (std::int32_t b : e_.ZbiorWyboru) {
        const bool jest = std::any_of(lista.begin(), lista.end(), [b](const TOdczytRysunku& o) {
          return o.Rodzaj == kOdczytCiegna && o.Numer == b;
        });
        if (jest) continue;
        TOdczytRysunku o{};
        o.Rodzaj = kOdczytCiegna;
        o.Numer = b;
        lista.push_back(o);
      }
      okno_.Przerysuj();
    });
  }
  // Only cables can be picked.
  for (std::size_t b = 0; b < e_.ElementyPretowe.size() && b < e_.DoWyboruPrety.size(); ++b)
    if (!Ciegno(e_.ElementyPretowe[b])) e_.DoWyboruPrety[b] = 0;
  okno_.Przerysuj();
}

void CiegnaOkna::RozpocznijScinanie(bool zadaj) {
  Sufler(e_, "Elementy/Ścinanie belek");
  e_.Rysunek.PokazWsporniki = true;
  edycja_.RozpocznijWyborPretow(zadaj ? "Wybierz pręty w których będzie uwzględnione ścinanie"
                                      : "Wybierz pręty w których nie będzie uwzględnione ścinanie",
                                [this, zadaj] {
                                  if (UstawScinanie(e_, e_.ZbiorWyboru, zadaj) == 0) return;
                                  if (!zadaj)
                                    for (std::int32_t b : e_.ZbiorWyboru) e_.DoWyboruPrety[b - 1] = 0;
                                  ZapiszPoZmianie();
                                });
  // Taking the mark off picks only the marked bars.
  if (!zadaj)
    for (std::size_t b = 0; b < e_.ElementyPretowe.size() && b < e_.DoWyboruPrety.size(); ++b)
      if (e_.ElementyPretowe[b].RodzajPreta != kPretZeScinaniem) e_.DoWyboruPrety[b] = 0;
  okno_.Przerysuj();
}

namespace {

void RysujPrety(Edytor& e, ui::Canvas& c, bool (*rodzaj)(const TPret&)) {
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  c.Pen.Width = 3;
  c.Pen.Color = e.Rysunek.KolorZielony;
  for (std::int32_t b = 1; b <= static_cast<std::int32_t>(e.ElementyPretowe.size()); ++b) {
    ui::TPoint p1, p2;
    if (!rodzaj(e.ElementyPretowe[b - 1]) || !PretWidoczny(e, b) || !PunktyPreta(e, b, p1, p2)) continue;
    c.MoveTo(p1.X, p1.Y);
    c.LineTo(p2.X, p2.Y);
  }
  c.Pen.Width = 1;
}

}  // namespace

void RysujWsporniki(Edytor& e, ui::Canvas& c) {
  RysujPrety(e, c, [](const TPret& p) { return p.RodzajPreta == kPretZeScinaniem; });
}

void RysujCiegna(Edytor& e, ui::Canvas& c) { RysujPrety(e, c, [](const TPret& p) { return Ciegno(p); }); }

void RysujOdczytyCiegien(Edytor& e, ui::Canvas& c) {
  const auto& srodki = e.Widok.PunktySrodkowPretow;
  for (TOdczytRysunku& o : e.Opisy.OdczytyRysunku) {
    if (o.Rodzaj != kOdczytCiegna || !PretWidoczny(e, o.Numer) || static_cast<std::size_t>(o.Numer) > srodki.size())
      continue;
    const std::string opis = OpisCiegna(e, o.Numer, e.Naglowek().MiejscaSzkicu);
    if (!opis.empty()) RysujEtykieteOdczytu(e, c, srodki[o.Numer - 1], {opis}, o);
  }
}

namespace {

const ui::FormRegistration kRejestracjaCiegien{"Tobrin6", "TFormCiegna", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormCiegna>(e, TDaneCiegna{}, nullptr); });
}};

}  // namespace

}  // namespace qd6::edytor
