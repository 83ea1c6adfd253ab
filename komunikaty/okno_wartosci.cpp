// The one-value dialog of the view settings and its kinds of value.
#include "komunikaty/okno_wartosci.h"

#include <algorithm>

#include "komunikaty/komunikat.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6 {

RodzajWartosci RodzajWartosciEdytora(int numer) {
  constexpr double brak = RodzajWartosci::kBrak;
  // keys (integer, minus), Enter bounds, step, step bounds, 0 → 1, unit
  auto r = [](bool calkowita, bool ujemna, double minE, double maxE, double krok, double minK, double maxK,
              const char* jednostka, bool zeroNaJeden = false) {
    RodzajWartosci w;
    w.Calkowita = calkowita;
    w.Ujemna = ujemna;
    w.MinEnter = minE, w.MaxEnter = maxE;
    w.Krok = krok;
    w.MinKrok = minK, w.MaxKrok = maxK;
    w.ZeroNaJeden = zeroNaJeden;
    w.Jednostka = jednostka;
    return w;
  };
  switch (numer) {
    case 1: return r(false, true, 1.1, brak, 0.1, 1.1, brak, "x");
    case 2: return r(false, true, 0, 100, 10, 0, 100, "%");
    case 3: return r(true, false, 1, brak, 1, 1, brak, "");
    case 4: return r(false, false, 0.01, 0.5, 0.01, 0.01, brak, " m");
    case 5: return r(false, true, 0.01, brak, 0.01, 0.01, brak, " m");
    case 6: return r(false, true, 0.1, brak, 0.1, 0.1, brak, " m");
    case 7: return r(false, true, 0.01, brak, 0.01, 0.01, brak, " m");
    case 8: return r(false, true, 0.1, brak, 0.01, 0.1, brak, " m");
    case 9: return r(false, true, 0, brak, 0.01, 0, brak, " m");
    case 10: return r(true, false, 2, brak, 1, 2, brak, "");
    case 11: return r(false, true, -brak, brak, 1, -brak, brak, " kPa");
    case 12: return r(false, true, 0.01, brak, 10, 0.01, brak, " kg");
    case 15: return r(false, false, -brak, brak, 1, -brak, brak, "x", true);
    case 16: return r(false, true, -brak, brak, 10, -brak, brak, "°");
    case kRodzajListyGrubosci: return r(false, false, -brak, brak, 1, -brak, brak, "");
    case 20: return r(false, true, -brak, brak, 1, -brak, brak, " kPa");
    case 21: return r(false, true, -brak, brak, 1, -brak, brak, " kN");
    default: return r(false, true, -brak, brak, 1, -brak, brak, " m");
  }
}

double WartoscPoEnter(const RodzajWartosci& r, double v) {
  if (r.ZeroNaJeden && v == 0) return 1;
  return std::clamp(v, r.MinEnter, r.MaxEnter);
}

double WartoscPoKroku(const RodzajWartosci& r, double v, bool wGore) {
  v += wGore ? r.Krok : -r.Krok;
  if (r.ZeroNaJeden && v == 0) return 1;
  return std::clamp(v, r.MinKrok, r.MaxKrok);
}

std::int32_t NastepnaPozycja(std::int32_t pozycja, std::int32_t liczba, bool wGore) {
  if (liczba < 1) return 0;
  const std::int32_t p = std::clamp<std::int32_t>(pozycja, 1, liczba) - 1;
  return (p + (wGore ? 1 : liczba - 1)) % liczba + 1;
}

TFormOdchylka::TFormOdchylka(const std::string& naglowek, const std::string& etykieta, const std::string& tekst)
    : Form("TFormOdchylka") {
  SetCaption(naglowek);
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  Label1.SetCaption(etykieta);
  EditOdchylka.SetText(tekst);
  UpDownWar.SetVisible(false);
  UpDownNumGr.SetVisible(false);
  LabelEnter.SetCaption("Zakończ Enter");
  LabelEnter.GetFont().Color = ui::clRed;
  LabelEnter.SetVisible(false);
  ButtonOK.SetKind(ui::bkOK);
  ButtonOK.SetHint("Przyjęcie zmiany");
  ButtonOK.SetDefault(true);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez zmiany");
  SpeedButtonAnuluj.SetModalResult(ui::mrCancel);
  SpeedButtonAnuluj.SetCancel(true);
  LabelZbedna.SetCaption("Zbędna");
  LabelZbedna.SetVisible(false);
  ComboBoxGr.SetVisible(false);
  SpeedButtonRysuj.SetCaption("Rysuj");
  SpeedButtonRysuj.SetVisible(false);
  // The label left of its value; the field and the list of thicknesses
  // share one place, the field with its arrows or "Rysuj" (whichever
  // shows); "Zbędna" and "Zakończ Enter" under them; the arrows of a
  // browse at the left of the buttons.
  ui::Describe(*this, {
                          ui::Grid(2, {&Label1,
                                       ui::Stack{ui::Row{ui::Chars(EditOdchylka, 12), ui::Item(&UpDownWar).Collapse(),
                                                         ui::Item(&SpeedButtonRysuj).Collapse()}
                                                     .Gap(0),
                                                 ui::Item(&ComboBoxGr).Fill()},
                                       &LabelZbedna, &LabelEnter}),
                          ui::Buttons{&UpDownNumGr, ui::Stretch(), ui::Item(&ButtonOK).MinWidth(88),
                                      ui::Item(&SpeedButtonAnuluj).MinWidth(88)},
                      });
  SetActiveControl(&EditOdchylka);
}

TFormOdchylka::TFormOdchylka(const OpcjeOknaWartosci& opcje, int rodzaj, const std::string& naglowek,
                             const std::string& etykieta, const std::string& tekst)
    : TFormOdchylka(naglowek, etykieta, tekst) {
  liczby_ = opcje.Liczby;
  rodzaj_ = RodzajWartosciEdytora(rodzaj);
  lista_ = rodzaj == kRodzajListyGrubosci;
  // Enter belongs to the field, which bounds the value before closing.
  ButtonOK.SetDefault(false);
  UpDownWar.SetVisible(true);
  UpDownWar.OnClick = [this](ui::Component*, ui::UDBtnType b) { UpDownWarClick(b == ui::btNext); };
  EditOdchylka.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { EditOdchylkaKeyPress(k); };
  ComboBoxGr.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      ButtonOK.SetFocus();
    } else if (k >= 32) {
      FiltrujZnakLiczby(false, false, k);
    }
  };
  SpeedButtonRysuj.OnClick = [rysuj = opcje.Rysuj](ui::Component*) {
    if (rysuj) rysuj();
  };
  // Keys on "OK" (Enter aside, which clicks it) are the program's shortcuts.
  if (opcje.Klawisz)
    ButtonOK.OnKeyPress = [klawisz = opcje.Klawisz](ui::Component*, ui::KeyChar& k) { klawisz(k); };
  // "Anuluj" ends the pick the command runs as well as the question.
  SpeedButtonAnuluj.SetModalResult(ui::mrAbort);
  SpeedButtonAnuluj.OnClick = [koniec = opcje.KoniecWyboru](ui::Component*) {
    if (koniec) koniec();
  };
  UpDownNumGr.OnClick = [this, pozycja = opcje.Pozycja, liczba = opcje.Liczba](ui::Component*, ui::UDBtnType b) {
    if (pozycja) *pozycja = NastepnaPozycja(*pozycja, liczba, b == ui::btNext);
    SetModalResult(ui::mrOk);
  };
  if (opcje.PoKolei) {
    // "OK" ends the browse; the arrows alone go on to another item.
    ButtonOK.SetModalResult(ui::mrAbort);
    ButtonOK.OnClick = [koniec = opcje.KoniecPrzegladu](ui::Component*) {
      if (koniec) koniec();
    };
  }
  OnActivate = [this, opcje, raz = false](ui::Component*) mutable {
    if (raz) return;
    raz = true;
    FormActivate(opcje);
  };
}

void TFormOdchylka::FormActivate(const OpcjeOknaWartosci& opcje) {
  UpDownNumGr.SetVisible(opcje.PoKolei);
  SpeedButtonAnuluj.SetVisible(!opcje.PoKolei);
  // While a list display is on the arrows give way to its picture command.
  const bool przeglad = liczby_->TrybListy || opcje.Przeglad;
  UpDownWar.SetVisible(!przeglad && !lista_);
  SpeedButtonRysuj.SetVisible(przeglad);
  if (lista_) {
    ComboBoxGr.Items().Clear();
    for (double h : opcje.Grubosci) ComboBoxGr.Items().Add(edytor::FormatujWartosc(*liczby_, 0, 4, 4, h) + " m");
    const int liczba = static_cast<int>(opcje.Grubosci.size());
    ComboBoxGr.SetItemIndex(liczba == 0                                                 ? -1
                            : opcje.WybranaGrubosc >= 0 && opcje.WybranaGrubosc < liczba ? opcje.WybranaGrubosc
                                                                                         : 0);
    ComboBoxGr.SetVisible(true);
    EditOdchylka.SetVisible(false);
    LabelZbedna.SetVisible(false);
    Label1.SetCaption("Grubość");
  }
  if (opcje.PoKolei || (opcje.FokusNaOK && ButtonOK.Enabled())) ButtonOK.SetFocus();
  else if (lista_) ComboBoxGr.SetFocus();
  else EditOdchylka.SetFocus();
}

std::string TFormOdchylka::Wynik() const { return lista_ ? ComboBoxGr.Text() : EditOdchylka.Text(); }

void TFormOdchylka::Pokaz(double v) {
  EditOdchylka.SetText(edytor::FormatujWartosc(*liczby_, 0, 4, 4, v) + rodzaj_.Jednostka);
}

void TFormOdchylka::EditOdchylkaKeyPress(ui::KeyChar& k) {
  if (k == '\r') {
    k = 0;
    LabelEnter.SetVisible(false);
    Pokaz(WartoscPoEnter(rodzaj_, edytor::TekstNaLiczbe(*liczby_, EditOdchylka.Text())));
    SetModalResult(ui::mrOk);
    return;
  }
  // Control keys (Ctrl+A, Ctrl+V ...) are the field's editing commands, not
  // characters of the value: they pass.
  if (k >= 32) FiltrujZnakLiczby(rodzaj_.Calkowita, rodzaj_.Ujemna, k);
  LabelEnter.SetVisible(true);
}

void TFormOdchylka::UpDownWarClick(bool wGore) {
  LabelEnter.SetVisible(false);
  Pokaz(WartoscPoKroku(rodzaj_, edytor::TekstNaLiczbe(*liczby_, EditOdchylka.Text()), wGore));
  ButtonOK.SetFocus();
}

namespace {

bool Pokaz(TFormOdchylka& d, std::string& tekst, ui::TPoint& miejsce) {
  d.SetBounds(miejsce.X, miejsce.Y, d.Width(), d.Height());
  const bool ok = d.ShowModal() == ui::mrOk;
  miejsce = {d.Left(), d.Top()};
  if (ok) tekst = d.Wynik();
  return ok;
}

}  // namespace

bool PokazOknoWartosci(const std::string& naglowek, const std::string& etykieta, std::string& tekst,
                       ui::TPoint& miejsce) {
  TFormOdchylka d(naglowek, etykieta, tekst);
  return Pokaz(d, tekst, miejsce);
}

bool PokazOknoWartosci(const OpcjeOknaWartosci& opcje, int rodzaj, const std::string& naglowek,
                       const std::string& etykieta, std::string& tekst, ui::TPoint& miejsce) {
  TFormOdchylka d(opcje, rodzaj, naglowek, etykieta, tekst);
  return Pokaz(d, tekst, miejsce);
}

namespace {

// The value dialogs for display: a plain one, and a length of the editor
// with its arrows.
const ui::FormRegistration kRejestracjaWartosci{"wspólne", "TFormOdchylka", [] {
  return ui::MakeSample<int>([](int&) {
    return std::make_unique<TFormOdchylka>("Odchyłka", "Odchyłka wymiaru", "10 mm");
  });
}};
struct PokazWartosci {
  edytor::UstawieniaLiczb liczby;
};
const ui::FormRegistration kRejestracjaWartosciEdytora{"wspólne", "TFormOdchylka/edytor", [] {
  return ui::MakeSample<PokazWartosci>([](PokazWartosci& s) {
    auto f = std::make_unique<TFormOdchylka>(OpcjeOknaWartosci(s.liczby), 1, "Wysokość", "Wysokość kondygnacji",
                                             "3,5 m");
    f->OnActivate(f.get());
    return f;
  });
}};

}  // namespace

}  // namespace qd6
