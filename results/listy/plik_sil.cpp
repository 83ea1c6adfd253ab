// The force file of a reaction list.
#include "results/listy/plik_sil.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <numbers>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/plik_tekstowy.h"
#include "common/rekordy_podpor.h"
#include "platform/pliki.h"
#include "results/listy/lista.h"
#include "results/listy/otwieracze.h"
#include "results/reakcje.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {

std::string Przecinek(const Wyniki& w, const std::string& s) {
  std::string t = s;
  if (!w.Liczby.KropkaDziesietna) std::replace(t.begin(), t.end(), '.', ',');
  return t;
}

// The least force by the task's decimals d: 10^-d kN for d = 0 .. 6, else
// 0,001 kN.
std::string MinimumWgMiejsc(const Wyniki& w, int d) {
  static const char* teksty[] = {"1.0", "0.1", "0.01", "0.001", "0.0001", "0.00001", "0.000001"};
  return Przecinek(w, d >= 0 && d <= 6 ? teksty[d] : "0.001") + " kN";
}

// x with d decimals, every one written (the variable format for d < 0).
std::string Stale(const Wyniki& w, int d, double x) {
  if (d < 0) return FormatujLiczbe(w.Liczby, -1, x);
  char b[64];
  std::snprintf(b, sizeof b, "%.*f", d, x);
  std::string t = b;
  if (t.find_first_not_of("-0.") == std::string::npos && t[0] == '-') t.erase(0, 1);  // no "-0"
  return Przecinek(w, t);
}

}  // namespace

std::string OpisPlikuSil(const Wyniki& w, bool sily) {
  const std::int32_t v = w.BiezacyWariant, B = w.LiczbaBazowych();
  const float fn = SingleNaglowka(w.NaglowekZadania, OgMnoznikCiezaruSlupow);
  const std::string mnoznik = FormatujWartosc(w.Liczby, 0, 4, 4, fn > 0 ? fn : 1.0);
  std::string s;
  if (v > 0) {
    s = v - 1 < static_cast<std::int32_t>(w.NazwyWariantow.size()) ? w.NazwyWariantow[static_cast<std::size_t>(v - 1)]
                                                                   : "";
    if (s.find("Char") == std::string::npos && s.find("Obl") == std::string::npos) {
      if (v > B) s += " (Def.)";
      else if (w.Menu.ObliczenWar) s += " (Obl.)";
      else if (w.Menu.CharakterWar) s += " (Char.)";
    }
    if (sily && w.Menu.CiezarSlupow)
      s += std::string(" (z ciężarem słupów i ścian") + (w.Menu.ObliczenWar ? " x" + mnoznik : "") + ")";
    return s;
  }
  s = w.Menu.MinObw ? "Obwiednia min." : "Obwiednia max.";
  if (w.Menu.ObliczenObw) s += " (obl)";
  if (w.Menu.CharakterObw) s += " (char)";
  if (sily && w.Menu.CiezarSlupow)
    s += std::string(" (z ciężarem słupów i ścian") + (w.Menu.ObliczenObw ? " x" + mnoznik : "") + ")";
  if (sily && w.Menu.BezStalych) s += " (Zmienne bez obc.Stałych)";
  return s;
}

std::vector<std::string> LiniePlikuSil(Wyniki& w, const std::vector<std::int32_t>& wezly, double minimum,
                                       int rodzaj) {
  std::vector<std::string> linie;
  if (!ReakcjePodporWariantu(w)) return linie;
  const bool obwiednia = w.BiezacyWariant <= 0;
  const bool obliczeniowe = obwiednia ? w.Menu.ObliczenObw : w.Menu.ObliczenWar;
  // The components and axes of the reaction list.
  const TProfilListy p = ProfilListy(w, RodzajListy::Reakcje, w.Listy.ZProfilu);
  const int miejsca = w.NaglowekZadania.MiejscaListy;
  const bool plyta = w.TypModelu() == Plyta;
  std::vector<TPodpora> pod;
  std::vector<TTypPodpory> typy;
  if (plyta) {
    static_cast<void>(CzytajPlik(w, w.Plik("POD", sizeof(TPodpora)), pod));  // its message is shown
    static_cast<void>(CzytajPlik(w, w.Plik("TYP", sizeof(TTypPodpory)), typy));  // its message is shown
  }
  auto liczba = [&w](double x) { return FormatujWartosc(w.Liczby, 0, 4, 4, x); };
  int k = 0;
  for (std::int32_t n : wezly) {
    const std::int32_t rekord = RekordReakcjiWezla(w, n);
    if (rekord == 0 || n < 1 || static_cast<std::size_t>(n) > w.WspolrzedneWezlow.size()) continue;
    const auto osie = OsieReakcjiWezla(w, n, p.Pole11);
    std::array<double, 6> A{}, B{};
    if (!ReakcjaPodporyObwiednia(w, obliczeniowe, p.Pole11, A, B, rekord, osie)) return {};
    const std::array<double, 6>& R = obwiednia && rodzaj == PlikSilMin ? B : A;
    const Punkt3& P = w.WspolrzedneWezlow[static_cast<std::size_t>(n - 1)];
    std::string s = std::to_string(++k) + "\t" + std::to_string(std::max(0, w.BiezacyWariant)) + "\t";
    for (int i = 0; i < 3; ++i) s += Stale(w, 3, P[static_cast<std::size_t>(i)]) + "\t";
    for (int i = 0; i < 6; ++i) {
      double x = p.Skladowe[static_cast<std::size_t>(i)] ? -R[static_cast<std::size_t>(i)] : 0.0;
      if (std::fabs(x) < minimum) x = 0;
      s += Stale(w, miejsca, x) + "\t";
    }
    if (plyta) {
      // The support type at the node and its two dimensions (the second
      // "0.0" for a round footing).
      int typ = 0;
      for (const TPodpora& r : pod) {
        const bool tenWezel = r.Wezel >= 1 && static_cast<std::size_t>(r.Wezel) < w.IndeksyWezlow.size() &&
                              w.IndeksyWezlow[static_cast<std::size_t>(r.Wezel)] == n;
        if (r.Scienna == 0 && tenWezel) typ = r.Typ;
      }
      s += std::to_string(typ) + "\t";
      if (typ > 0 && static_cast<std::size_t>(typ) <= typy.size()) {
        const TTypPodpory& t = typy[static_cast<std::size_t>(typ - 1)];
        s += liczba(t.DolnyWymiarX) + "\t" + (t.DolnyOkragly ? std::string("0.0") : liczba(t.DolnyWymiarY)) + "\t";
      }
    }
    linie.push_back(s);
  }
  return linie;
}

std::vector<std::string> LiniePlikuPrzemieszczen(Wyniki& w, const std::vector<std::int32_t>& wezly, int rodzaj) {
  const TProfilListy p = ProfilListy(w, RodzajListy::Przemieszczenia, w.Listy.ZProfilu);
  TDaneListy d;
  // The file holds the listed nodes as they are.
  if (!DaneListyPrzemieszczen(w, p, wezly, d, true)) return {};
  const bool minimum = w.BiezacyWariant <= 0 && rodzaj == PlikSilMin;
  const int miejsca = w.NaglowekZadania.MiejscaListy;
  const double skala = w.Menu.Statyka ? 1000.0 : 1.0;
  std::vector<std::string> linie;
  for (std::size_t r = 0; r < d.Numery.size(); ++r) {
    const std::int32_t n = d.Numery[r];
    if (n < 1 || static_cast<std::size_t>(n) > w.WspolrzedneWezlow.size()) continue;
    const Wiersz11& v = minimum ? d.WartosciMin[r] : d.Wartosci[r];
    const Punkt3& P = w.WspolrzedneWezlow[static_cast<std::size_t>(n - 1)];
    std::string s = std::to_string(linie.size() + 1) + "\t" + std::to_string(std::max(0, w.BiezacyWariant)) + "\t";
    for (int i = 0; i < 3; ++i) s += Stale(w, 3, P[static_cast<std::size_t>(i)]) + "\t";
    for (std::size_t i = 0; i < 6; ++i) {
      const double x = !p.Skladowe[i] ? 0.0 : i < 3 ? v[i] * skala : v[i] * 180 / std::numbers::pi;
      s += Stale(w, miejsca, x) + "\t";
    }
    linie.push_back(s);
  }
  return linie;
}

std::vector<std::string> LiniePlikuPodatnosci(const Wyniki& w) {
  auto prawo = [](const std::string& t, std::size_t n) { return std::string(n > t.size() ? n - t.size() : 0, ' ') + t; };
  std::vector<std::string> linie;
  for (const TStanList::TPodatnoscPodpory& p : w.Listy.PodatnosciPodpor) {
    Punkt3 P{};
    if (p.Wezel >= 1 && p.Wezel < static_cast<std::int32_t>(w.IndeksyWezlow.size())) {
      const std::int32_t poz = w.IndeksyWezlow[static_cast<std::size_t>(p.Wezel)];
      if (poz >= 1 && poz <= static_cast<std::int32_t>(w.WspolrzedneWezlow.size()))
        P = w.WspolrzedneWezlow[static_cast<std::size_t>(poz - 1)];
    }
    std::string s = prawo(std::to_string(linie.size() + 1), 5);
    for (double x : P) s += prawo(Stale(w, 3, x), 10);
    s += prawo(Przecinek(w, "0.0"), 5) + prawo(Przecinek(w, "0.0"), 5);
    s += prawo(Stale(w, w.NaglowekZadania.MiejscaListy, p.Podatnosc), 15);
    linie.push_back(s);
  }
  return linie;
}

TFormOpisPliku::TFormOpisPliku(Wyniki& w, std::vector<std::int32_t> wezly, int rodzaj, bool przemieszczenia,
                               bool podatnosci)
    : Form("TFormOpisPliku"), w_(w), wezly_(std::move(wezly)), rodzaj_(rodzaj), przemieszczenia_(przemieszczenia),
      podatnosci_(podatnosci) {
  SetCaption(podatnosci        ? "Słowny opis pliku z podatnymi podporami"
             : przemieszczenia ? "Słowny opis pliku z przemieszczeniami"
                               : "Słowny opis pliku z siłami");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelNazwa.SetCaption("Nazwa");
  LabelPliku.SetCaption("pliku");
  LabelMniejsze.SetCaption("Siły mniejsze od");
  EditMin.SetText("0,001 kN");
  UpDownMin.Min = -100;
  UpDownMin.Max = 100;
  LabelOpuszczone.SetCaption("będą opuszczone");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  ButtonOK.SetCaption("Zapisz");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez zapamiętania opisu");
  // The description over the file's name and the least force written, the
  // Enter prompt under the force; "Anuluj" at the left of the foot,
  // "Zapisz" at the right.
  ui::Describe(*this, {ui::Chars(EditOpis, 44).Fill(),
                       ui::Row{ui::Column{&LabelNazwa, &LabelPliku}.Gap(0), ui::Chars(EditPlik, 21)},
                       ui::Grid(3, {&LabelMniejsze, ui::Spin(EditMin, UpDownMin, 12), &LabelOpuszczone, ui::Empty(),
                                    &LabelEnter, ui::Empty()}),
                       ui::Buttons{&SpeedButtonAnuluj, ui::Stretch(), &ButtonOK}});
  SaveDialog.Filter = "TXT|*.TXT";
  const ui::TPoint m = w_.Sufler.PolozenieDialogu;
  SetLeft(m.X + 50);
  SetTop(m.Y + 50);
  OnActivate = [this](ui::Component*) { FormActivate(); };
  UpDownMin.OnClick = [this](ui::Component*, ui::UDBtnType b) { UpDownMinClick(b == ui::btNext); };
  EditMin.OnKeyPress = [&w, this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      LabelEnter.SetVisible(false);
      EditMin.SetText(FormatujWartosc(w.Liczby, 0, 4, 4, TekstNaLiczbe(w.Liczby, EditMin.Text())) + " kN");
      return;
    }
    FiltrujZnakLiczby(false, false, k);
    LabelEnter.SetVisible(true);
  };
  // Enter acts as OK, which reads the text itself: leaving the field or
  // OK clicked does not run OK a second time.
  EditOpis.EndsInputOnExit = false;
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k != '\r') return;
    k = 0;
    ButtonOkClick();
  };
  EditPlik.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k != '\r') return;
    k = 0;
    ButtonOK.SetFocus();
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOkClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
}

void TFormOpisPliku::FormActivate() {
  const bool sily = !przemieszczenia_ && !podatnosci_;
  const std::int32_t v = w_.BiezacyWariant;
  if (podatnosci_) {
    EditOpis.SetText(w_.NaglowekZadania.Temat.Tekst());
    EditPlik.SetText("Podatne");
  } else {
    EditOpis.SetText(OpisPlikuSil(w_, sily));
    const std::string rdzen = przemieszczenia_ ? "Ugięcia_" : "Reakcje_";
    EditPlik.SetText(rdzen + (v > 0 ? std::to_string(v) : std::string("Obw")));
  }
  // The least force belongs to the force file.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelMniejsze, &LabelOpuszczone, &EditMin, &UpDownMin})
    c->SetVisible(sily);
  EditMin.SetText(MinimumWgMiejsc(w_, w_.NaglowekZadania.MiejscaListy));
  ButtonOK.SetFocus();
}

void TFormOpisPliku::UpDownMinClick(bool wGore) {
  LabelEnter.SetVisible(false);
  double m = TekstNaLiczbe(w_.Liczby, EditMin.Text());
  m = wGore ? m * 10 : std::max(0.0001, m / 10);
  EditMin.SetText(FormatujWartosc(w_.Liczby, 0, 4, 8, m) + " kN");
  ButtonOK.SetFocus();
}

void TFormOpisPliku::ButtonOkClick() {
  const bool sily = !przemieszczenia_ && !podatnosci_;
  const double minimum = TekstNaLiczbe(w_.Liczby, EditMin.Text());
  if (sily && minimum == 0) {
    Komunikat(w_, "UWAGA", "Musi być liczba większa od zera");
    EditMin.SetFocus();
    return;
  }
  std::string nazwa = EditPlik.Text();
  nazwa = nazwa.substr(0, nazwa.find('.'));
  if (nazwa.empty()) {
    SetModalResult(ui::mrCancel);
    return;
  }
  const std::vector<std::string> dane = podatnosci_        ? LiniePlikuPodatnosci(w_)
                                        : przemieszczenia_ ? LiniePlikuPrzemieszczen(w_, wezly_, rodzaj_)
                                                           : LiniePlikuSil(w_, wezly_, minimum, rodzaj_);
  SaveDialog.InitialDir = w_.Listy.FolderPlikowSil.empty() ? w_.Folder : w_.Listy.FolderPlikowSil;
  SaveDialog.FileName = nazwa;
  if (!SaveDialog.Execute()) {
    SetModalResult(ui::mrCancel);
    return;
  }
  std::filesystem::path sciezka(SaveDialog.FileName);
  std::string plik = sciezka.filename().string(), wielkie = plik;
  std::transform(wielkie.begin(), wielkie.end(), wielkie.begin(), [](unsigned char c) { return std::toupper(c); });
  // A name given with another extension keeps only its stem.
  if (wielkie.find(".TXT") == std::string::npos) plik = sciezka.stem().string() + ".TXT";
  const std::string folder = sciezka.parent_path().string();
  const std::string cel = (sciezka.parent_path() / plik).string();
  if (platform::FileExists(cel) && !PokazKomunikat({"PYTANIE", "Plik istnieje", "Zmienić jego zawartość?", "Tak", "Nie"}))
    return;
  std::vector<std::string> linie{EditOpis.Text()};
  linie.insert(linie.end(), dane.begin(), dane.end());
  if (!ZapiszPlikTekstowy(cel, linie)) {
    Komunikat(w_, "BŁĄD", "Nie można zapisać pliku", cel);
    return;
  }
  if (sily) w_.Listy.FolderPlikowSil = folder;
  Komunikat(w_, "INFORMACJA",
            podatnosci_        ? "Plik z podatnościami jest tu:"
            : przemieszczenia_ ? "Plik z przemieszczeniami jest tu:"
                               : "Plik z reakcjami jest tu:",
            cel);
  SetModalResult(ui::mrOk);
}

void ZapiszPlikSilowy(Wyniki& w, const std::vector<std::int32_t>& wezly, int rodzaj, bool przemieszczenia) {
  TFormOpisPliku f(w, wezly, rodzaj, przemieszczenia);
  f.ShowModal();
}

void ZapiszPlikPodpor(Wyniki& w) {
  if (w.Okno.DostepPrzyciskow) w.Okno.DostepPrzyciskow(false);
  TFormOpisPliku f(w, {}, PlikSil, false, true);
  f.ShowModal();
  if (w.Okno.DostepPrzyciskow) w.Okno.DostepPrzyciskow(true);
}

namespace {

// The dialog of each file it describes, for no node of a fresh state.
template <bool Przemieszczenia, bool Podatnosci>
ui::FormRegistration RejestracjaOpisuPliku(const char* nazwa) {
  return {"Varnel6", nazwa, [] {
            return ui::MakeSample<Wyniki>([](Wyniki& w) {
              return std::make_unique<TFormOpisPliku>(w, std::vector<std::int32_t>{}, PlikSil, Przemieszczenia, Podatnosci);
            });
          }};
}

const ui::FormRegistration kRejestracjaOpisuSil = RejestracjaOpisuPliku<false, false>("TFormOpisPliku");
const ui::FormRegistration kRejestracjaOpisuPrzemieszczen =
    RejestracjaOpisuPliku<true, false>("TFormOpisPliku/przemieszczenia");
const ui::FormRegistration kRejestracjaOpisuPodatnosci = RejestracjaOpisuPliku<false, true>("TFormOpisPliku/podatnosci");

}  // namespace

}  // namespace qd6::wyniki
