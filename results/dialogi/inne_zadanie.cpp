#include "results/dialogi/inne_zadanie.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "komunikaty/archiwum_zadania.h"
#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/naglowek_zadania.h"
#include "common/plik_zadania.h"
#include "common/rodzaj_obliczen.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_wynikow.h"
#include "results/wyniki.h"
#include "results/zestaw_okien/klawisze_dialogow.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace fs = std::filesystem;

namespace {

// The other task's load cases as its .WAR holds them (none when missing).
std::vector<TSchematObciazen> SchematyInnego(const Wyniki& w) {
  std::vector<TSchematObciazen> r;
  const PlikZadania war(w.ZadanieInne + ".WAR", sizeof(TSchematObciazen));
  if (war.Istnieje() && war.CzytajWszystkie(r) != StanPliku::Ok) r.clear();
  return r;
}

// The header of the task `sciezka`, unpacked first by the settings'
// unpacker when the task has no .OGL; false (said by "Nie można otworzyć
// zadania") when it cannot be read.
bool NaglowekInnego(Wyniki& w, const std::string& sciezka, TNaglowekZadania& h) {
  const PlikZadania ogl(sciezka + ".OGL", sizeof(TNaglowekZadania));
  const bool jest = ogl.Istnieje() || RozpakujZadanie(sciezka, [&w](const TrescKomunikatu& k) {
                      return Komunikat(w, k.Naglowek, k.Linia1, k.Linia2, k.Przycisk1, k.Przycisk2);
                    });
  if (!jest || !ogl.Istnieje() || CzytajNaglowekZadania(ogl, h) != StanPliku::Ok) {
    Komunikat(w, "UWAGA", "Nie można otworzyć zadania", sciezka);
    return false;
  }
  return true;
}

}  // namespace

TFormInne::TFormInne(Wyniki& w) : Form("TFormInne"), w_(w) {
  SetCaption("Inne zadanie");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  Label1.SetCaption("Opis zadania");
  Label2.SetCaption("Warianty");
  ComboBoxWar.Style = ui::csDropDownList;
  Label3.SetCaption("Skala");
  EditSkala.SetText("1,0");
  UpDownSkala.Min = -32000;
  UpDownSkala.Max = 32000;
  SpeedButton1.SetCaption("1,0");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  ui::Describe(*this, {
                          ui::Grid(2, {&Label1, ui::Chars(EditOpis, 48), &Label2, ui::Chars(ComboBoxWar, 44), &Label3,
                                       ui::Row{ui::Spin(EditSkala, UpDownSkala, 10), &SpeedButton1}}),
                          ui::Buttons{&LabelEnter, ui::Stretch(), &ButtonOK, &SpeedButtonAnuluj, &SpeedButtonHelp},
                      });
  OnActivate = [this](ui::Component*) { FormActivate(); };
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszOpisu(k, ButtonOK); };
  // A chosen variant offers its upper design factor as the scale.
  ComboBoxWar.OnChange = [this](ui::Component*) {
    const std::vector<TSchematObciazen> s = SchematyInnego(w_);
    const int i = ComboBoxWar.ItemIndex();
    if (i >= 0 && i < static_cast<int>(s.size()))
      EditSkala.SetText(FormatujLiczbe(w_.Liczby, 2, s[static_cast<std::size_t>(i)].Mnoznik[0]));
  };
  EditSkala.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      LabelEnter.SetVisible(false);
      ButtonOK.SetFocus();
      k = 0;
      return;
    }
    FiltrujKlawiszMnoznika(k, true);  // a signed real
    LabelEnter.SetVisible(true);
  };
  UpDownSkala.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    double s = TekstNaLiczbe(w_.Liczby, EditSkala.Text()) + (b == ui::btNext ? 0.1 : -0.1);
    if (std::fabs(s) < 1e-4) s = 0;
    EditSkala.SetText(FormatujWartosc(w_.Liczby, 0, 4, 4, s));
  };
  SpeedButton1.OnClick = [this](ui::Component*) { EditSkala.SetText("1,0"); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, "Inne zadanie"); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszPrzyciskuOK(w_, k, "Inne zadanie"); };
}

void TFormInne::FormActivate() {
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Inne zadanie");
  EditOpis.SetText(w_.DaneInnegoZadania.Opis);
  ComboBoxWar.Items().Clear();
  const std::vector<TSchematObciazen> s = SchematyInnego(w_);
  for (std::size_t i = 0; i < s.size(); ++i) ComboBoxWar.Items().Add(std::to_string(i + 1) + "." + s[i].Nazwa.Tekst());
  if (!s.empty()) ComboBoxWar.SetItemIndex(0);
  if (w_.Dialogi.FokusNaOK) ButtonOK.SetFocus();
  else EditOpis.SetFocus();
}

void TFormInne::ButtonOKClick() {
  const double skala = TekstNaLiczbe(w_.Liczby, EditSkala.Text());
  if (skala == 0) {
    Komunikat(w_, "UWAGA", "Skala nie może być zerem");
    EditSkala.SetText("1,0");
    EditSkala.SetFocus();
    return;
  }
  w_.DaneInnegoZadania.Wariant = ComboBoxWar.ItemIndex() + 1;
  w_.DaneInnegoZadania.Skala = skala;
  SetModalResult(ui::mrOk);
}

bool SprawdzInneZadanie(Wyniki& w, const std::string& sciezka) {
  w.ZadanieInne.clear();
  std::error_code e;
  const fs::path biezace = fs::weakly_canonical(fs::path(w.Sciezka("OGL")), e);
  const fs::path inne = fs::weakly_canonical(fs::path(sciezka + ".OGL"), e);
  if (!biezace.empty() && biezace == inne &&
      !Komunikat(w, "PYTANIE", "To zadanie jest już otwarte", "Kontynuować?", "Tak", "Nie"))
    return false;
  TNaglowekZadania h{};
  if (!NaglowekInnego(w, sciezka, h)) return false;
  if (h.LiczbaWezlowSolvera != w.LiczbaWezlow()) {
    Komunikat(w, "BŁĄD", "Różna liczba węzłów");
    return false;
  }
  if (!PlikZadania(sciezka + ".PRS", sizeof(TWynikSchematu)).Istnieje()) {
    Komunikat(w, "BŁĄD", "To nie są wyniki statyki");
    return false;
  }
  w.ZadanieInne = sciezka;
  w.DaneInnegoZadania.Opis = h.Temat.Tekst();
  w.DaneInnegoZadania.LiczbaWariantow = h.LiczbaSchematow;
  return true;
}

bool WybierzUgieciaInnegoZadania(Wyniki& w) {
  TFormInne d(w);
  if (PokazDialogWMiejscu(w, d) != ui::mrOk) return false;
  const std::int32_t N = w.LiczbaWezlow(), v = w.DaneInnegoZadania.Wariant;
  std::vector<TWynikSchematu> r(static_cast<std::size_t>(std::max(0, N)));
  const PlikZadania prs(w.ZadanieInne + ".PRS", sizeof(TWynikSchematu));
  // The variant's block must lie whole in the other task's results.
  if (v < 1 || N < 1 || prs.CzytajZakres(static_cast<std::int64_t>(v - 1) * N, N, r.data()) != StanPliku::Ok) {
    Komunikat(w, "BŁĄD", "Zadanie zniszczone", w.ZadanieInne + ".PRS");
    return false;
  }
  w.UgieciaInnegoZadania.assign(r.size(), {});
  for (std::size_t i = 0; i < r.size(); ++i)
    for (int k = 0; k < 6; ++k) w.UgieciaInnegoZadania[i][static_cast<std::size_t>(k)] = r[i].Przemieszczenia[k] * w.DaneInnegoZadania.Skala;
  return true;
}

bool DodajUgieciaZadaniaTowarzyszacego(Wyniki& w, const std::string& sciezka) {
  w.ZadanieDodanychUgiec.clear();
  w.UgieciaDodanegoZadania.clear();
  const bool zarysowana = RodzajObliczen(w.NaglowekZadania) == RodzajObliczenZadania::PlytaZarysowana;
  TNaglowekZadania h{};
  if (!NaglowekInnego(w, sciezka, h)) return false;
  if (zarysowana && RodzajObliczen(h) != RodzajObliczenZadania::SkurczPlyty) {
    Komunikat(w, "BŁĄD", "To nie są ugięcia od skurczu");
    return false;
  }
  if (!zarysowana && RodzajObliczen(h) != RodzajObliczenZadania::PlytaZarysowana) {
    Komunikat(w, "BŁĄD", "To nie są ugięcia płyty zarysowanej");
    return false;
  }
  if (h.LiczbaWezlowSolvera != w.LiczbaWezlow() || h.LiczbaPlaskichSolvera != w.LiczbaPlaskich()) {
    Komunikat(w, "BŁĄD", "Różna liczba węzłów/elementów");
    return false;
  }
  // The same reinforcement point by point: the provided area of a layer
  // where the other task has one, else the required area.
  std::vector<TZbrojeniePlyty> moje, inne;
  const PlikZadania zbpInne(sciezka + ".ZBP", sizeof(TZbrojeniePlyty));
  const bool czytane = (!w.Plik("ZBP", sizeof(TZbrojeniePlyty)).Istnieje() ||
                        w.Plik("ZBP", sizeof(TZbrojeniePlyty)).CzytajWszystkie(moje) == StanPliku::Ok) &&
                       (!zbpInne.Istnieje() || zbpInne.CzytajWszystkie(inne) == StanPliku::Ok);
  bool rozne = !czytane || moje.size() != inne.size();
  for (std::size_t i = 0; i < moje.size() && !rozne; ++i)
    for (int k = 0; k < 4 && !rozne; ++k)
      rozne = inne[i].Zadane[k] != 0 ? inne[i].Zadane[k] != moje[i].Zadane[k] : inne[i].Pola[k] != moje[i].Pola[k];
  if (rozne) {
    Komunikat(w, "BŁĄD", "Różne zbrojenia",
              zarysowana ? "Powtórz obliczenia ugięć od skurczu" : "Powtórz obliczenia ugięć płyty zarysowanej");
    return false;
  }
  std::vector<TWynikSchematu> r;
  const PlikZadania prs(sciezka + ".PRS", sizeof(TWynikSchematu));
  const std::size_t N = static_cast<std::size_t>(std::max(0, w.LiczbaWezlow()));
  if (N == 0 || prs.CzytajWszystkie(r) != StanPliku::Ok || r.size() < N || r.size() % N != 0) {
    Komunikat(w, "BŁĄD", "Zadanie zniszczone", sciezka + ".PRS");
    return false;
  }
  w.UgieciaDodanegoZadania.assign(r.size(), {});
  for (std::size_t i = 0; i < r.size(); ++i)
    for (std::size_t k = 0; k < 6; ++k) w.UgieciaDodanegoZadania[i][k] = r[i].Przemieszczenia[k];
  w.ZadanieDodanychUgiec = sciezka;
  return true;
}

namespace {

const ui::FormRegistration kRejestracjaInnegoZadania{"Varnel6", "TFormInne", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) {
    w.DaneInnegoZadania.Opis = "Płyta stropu nad parterem - wariant porównawczy";
    auto f = std::make_unique<TFormInne>(w);
    f->FormActivate();
    f->ComboBoxWar.Items().Add("1.Ciężar własny i wyposażenie stałe stropu");
    f->ComboBoxWar.SetItemIndex(0);
    return f;
  });
}};

}  // namespace

}  // namespace qd6::wyniki
