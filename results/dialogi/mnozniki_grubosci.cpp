#include "results/dialogi/mnozniki_grubosci.h"

#include <algorithm>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/opis_grubosci.h"
#include "common/rekordy_modelu.h"
#include "results/listy/odczyty.h"
#include "results/listy/okno_listy.h"
#include "results/odswiezanie.h"
#include "results/widok.h"
#include "results/rejestracja_formy.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

namespace {

bool Powloka(const Wyniki& w) { return w.TypModelu() == TypModeluZadania::Powloka; }

PlikZadania PlikMnoznikow(const Wyniki& w) { return w.Plik("MNG", sizeof(TMnoznikGrubosci)); }

// The names of the task's materials and the texts of its thickness groups,
// as the dialog and the list show them.
std::vector<std::string> NazwyMaterialow(const Wyniki& w) {
  std::vector<TMaterial> mat;
  static_cast<void>(CzytajPlik(w, w.Plik("MAT", sizeof(TMaterial)), mat));  // its message is shown
  std::vector<std::string> n;
  for (const TMaterial& m : mat) n.push_back(m.Nazwa.Tekst());
  return n;
}
std::vector<std::string> OpisyGrubosci(const Wyniki& w) {
  std::vector<TGrubosc> gru;
  static_cast<void>(CzytajPlik(w, w.Plik("GRU", sizeof(TGrubosc)), gru));  // its message is shown
  std::vector<std::string> n;
  for (const TGrubosc& g : gru)
    n.push_back(OpisGrubosci(w.NaglowekZadania.RodzajPlyty, g,
                             [&w](double v) { return FormatujWartosc(w.Liczby, 0, 4, 4, v); }));
  return n;
}

std::string Pozycja(const std::vector<std::string>& t, std::int32_t n) {
  return n >= 1 && n <= static_cast<std::int32_t>(t.size()) ? t[static_cast<std::size_t>(n - 1)] : std::to_string(n);
}

}  // namespace

void BudujListeMnoznikowGrubosci(const Wyniki& w, const std::vector<TMnoznikGrubosci>& mnozniki, TLista& l) {
  const bool powloka = Powloka(w);
  const std::vector<std::string> mat = NazwyMaterialow(w), gr = OpisyGrubosci(w);
  l.Naglowki.fill("");
  const std::vector<std::string> naglowki =
      powloka ? std::vector<std::string>{"Nr", " Mat", " Gr[m]", " Żółta", " Zielona", " Tarcza"}
              : std::vector<std::string>{"Nr", " Mat", " Gr[m]", " Góra", " Dół"};
  for (std::size_t c = 0; c < naglowki.size(); ++c) l.Naglowki[c] = naglowki[c];
  const int kolumny = static_cast<int>(naglowki.size());
  auto liczba = [&w](double x) { return " " + FormatujLiczbe(w.Liczby, w.NaglowekZadania.MiejscaListy, x); };
  std::vector<std::vector<std::string>> linie;
  for (std::size_t i = 0; i < mnozniki.size(); ++i) {
    const TMnoznikGrubosci& r = mnozniki[i];
    std::vector<std::string> z{" " + std::to_string(i + 1), " " + Pozycja(mat, r.Material), " " + Pozycja(gr, r.Grupa),
                               liczba(r.Gorny), liczba(r.Dolny)};
    if (powloka) z.push_back(liczba(r.Tarczowy));
    linie.push_back(std::move(z));
  }
  // Every cell right-aligned to its column's widest text.
  l.Szerokosci.fill(0);
  for (int c = 0; c < kolumny; ++c) l.Szerokosci[c] = static_cast<int>(LiczbaZnakow(l.Naglowki[c]));
  for (const auto& z : linie)
    for (std::size_t c = 0; c < z.size(); ++c)
      l.Szerokosci[c] = std::max<int>(l.Szerokosci[c], static_cast<int>(LiczbaZnakow(z[c])));
  l.Max.clear();
  l.Min.clear();
  for (const auto& z : linie) {
    std::string s;
    for (std::size_t c = 0; c < z.size(); ++c)
      s += std::string(static_cast<std::size_t>(std::max<int>(0, l.Szerokosci[c] - static_cast<int>(LiczbaZnakow(z[c])))), ' ') + z[c];
    l.Max.push_back(s);
  }
  l.LiczbaKolumn = kolumny;
  l.DwieListy = false;
}

TFormMnoznikiGrub::TFormMnoznikiGrub(Wyniki& w) : Form("TFormMnoznikiGrub"), w_(w) {
  SetCaption("Mnożniki grubości");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelMat.SetCaption("dla materiału");
  ComboBoxMat.Style = ui::csDropDownList;
  LabelGr.SetCaption("dla grubości");
  ComboBoxGr.Style = ui::csDropDownList;
  struct Wiersz {
    ui::Edit* e;
    ui::UpDown* u;
    ui::Label* l;
    const char* napis;
  };
  for (const Wiersz& r : {Wiersz{&EditPP, &UpDownPP, &LabelGora, " dla górnych włókien"},
                          Wiersz{&EditPM, &UpDownPM, &LabelDol, "dla dolnych włókien"},
                          Wiersz{&EditT, &UpDownT, &LabelTar, "dla sił tarczowych"}}) {
    r.e->SetText("1,0");
    r.l->SetCaption(r.napis);
  }
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.GetFont().Color = ui::clRed;
  LabelEnter.SetVisible(false);
  SpeedButtonZapisz.SetCaption("Zapisz/Zmień");
  SpeedButtonUsun.SetCaption("Usuń mnożniki");
  SpeedButtonLista.SetCaption("Lista mnożników");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  SpeedButtonHelp.SetCaption("?");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamykanie okna i przyjęcie wartości");
  // The material and the thickness over the three multipliers, each with
  // its arrows and its name (a shell's faces are named by their colours),
  // and the Enter prompt; the buttons in a column at the right.
  const auto mnoznik = [](ui::Edit& e, ui::UpDown& u, ui::Label& l) {
    return ui::Row{ui::Spin(e, u, 7), ui::Item(&l).Texts({"dla zielonej strony"})};
  };
  ui::Describe(*this, ui::Row{ui::Column{&LabelMat, ui::Chars(ComboBoxMat, 26), &LabelGr, ui::Chars(ComboBoxGr, 26),
                                         mnoznik(EditPP, UpDownPP, LabelGora), mnoznik(EditPM, UpDownPM, LabelDol),
                                         mnoznik(EditT, UpDownT, LabelTar), &LabelEnter},
                              ui::Column{ui::Item(&SpeedButtonZapisz).MinWidth(96).Fill(), ui::Fill(SpeedButtonUsun),
                                         ui::Fill(SpeedButtonLista), ui::Fill(SpeedButtonAnuluj), ui::Stretch(),
                                         ui::Row{ui::Item(&SpeedButtonHelp).MinWidth(25), ui::Item(&ButtonOK).MinWidth(66).Fill()}}});

  OnActivate = [this](ui::Component*) { FormActivate(); };
  ComboBoxMat.OnChange = [this](ui::Component*) { ZmianaPary(false); };
  ComboBoxGr.OnChange = [this](ui::Component*) { ZmianaPary(true); };
  SpeedButtonZapisz.OnClick = [this](ui::Component*) { SpeedButtonZapiszClick(); };
  ButtonOK.OnClick = [this](ui::Component*) { SpeedButtonZapiszClick(); };
  SpeedButtonUsun.OnClick = [this](ui::Component*) { SpeedButtonUsunClick(); };
  SpeedButtonLista.OnClick = [this](ui::Component*) { SpeedButtonListaClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  // Backspace on "OK" runs "?"; every other key is the main window's.
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    PrzekazKlawiszOK(w_.Sufler, k, [this] { SpeedButtonHelp.Click(); });
  };
  EditPP.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { Klawisz(EditPP, k, EditPM); };
  EditPM.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { Klawisz(EditPM, k, ButtonOK); };
  EditT.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { Klawisz(EditT, k, ButtonOK); };
  // A face multiplier below zero becomes 0,1, the membrane one 1.
  UpDownPP.OnClick = [this](ui::Component*, ui::UDBtnType b) { Strzalka(EditPP, b == ui::btNext, 0.1); };
  UpDownPM.OnClick = [this](ui::Component*, ui::UDBtnType b) { Strzalka(EditPM, b == ui::btNext, 0.1); };
  UpDownT.OnClick = [this](ui::Component*, ui::UDBtnType b) { Strzalka(EditT, b == ui::btNext, 1.0); };
}

std::string TFormMnoznikiGrub::Tekst(double v) const { return FormatujWartosc(w_.Liczby, 0, 4, 4, v); }

double TFormMnoznikiGrub::Wartosc(const ui::Edit& e) const { return TekstNaLiczbe(w_.Liczby, e.Text()); }

void TFormMnoznikiGrub::FormActivate() {
  // Set up once: the dialog is activated again whenever a window it opened
  // (the file's message, the list) closes.
  if (aktywowany_) return;
  aktywowany_ = true;
  const bool powloka = Powloka(w_);
  if (powloka) {
    LabelGora.SetCaption("dla żółtej strony");
    LabelDol.SetCaption("dla zielonej strony");
  }
  ComboBoxMat.Items().Clear();
  for (const std::string& n : NazwyMaterialow(w_)) ComboBoxMat.Items().Add(n);
  ComboBoxGr.Items().Clear();
  for (const std::string& n : OpisyGrubosci(w_)) ComboBoxGr.Items().Add(n + " m");
  if (ComboBoxMat.Items().Count() > 0) ComboBoxMat.SetItemIndex(0);
  if (ComboBoxGr.Items().Count() > 0) ComboBoxGr.SetItemIndex(0);
  LabelTar.SetVisible(powloka);
  EditT.SetVisible(powloka);
  UpDownT.SetVisible(powloka);
  // The file's records; the last one shown with its pair chosen. A
  // damaged file gives its message and its whole records.
  Mnozniki.clear();
  const PlikZadania plik = PlikMnoznikow(w_);
  const bool jest = plik.Istnieje();
  if (jest) {
    static_cast<void>(CzytajPlik(w_, plik, Mnozniki));  // its message is shown
    if (!Mnozniki.empty()) {
      const TMnoznikGrubosci& r = Mnozniki.back();
      if (r.Material >= 1 && r.Material <= ComboBoxMat.Items().Count()) ComboBoxMat.SetItemIndex(r.Material - 1);
      if (r.Grupa >= 1 && r.Grupa <= ComboBoxGr.Items().Count()) ComboBoxGr.SetItemIndex(r.Grupa - 1);
      Pokaz(r);
    }
  }
  SpeedButtonUsun.SetVisible(jest);
  SpeedButtonLista.SetVisible(jest);
  if (w_.Dialogi.FokusNaOK || !EditT.Visible())
    ButtonOK.SetFocus();
  else
    EditT.SetFocus();
}

int TFormMnoznikiGrub::Rekord() const {
  const std::int32_t m = ComboBoxMat.ItemIndex() + 1, g = ComboBoxGr.ItemIndex() + 1;
  for (std::size_t i = 0; i < Mnozniki.size(); ++i)
    if (Mnozniki[i].Material == m && Mnozniki[i].Grupa == g) return static_cast<int>(i);
  return -1;
}

void TFormMnoznikiGrub::Pokaz(const TMnoznikGrubosci& r) {
  EditT.SetText(Tekst(r.Tarczowy));
  EditPP.SetText(Tekst(r.Gorny));
  EditPM.SetText(Tekst(r.Dolny));
}

// Another material or group: its record's multipliers when it has one;
// a group without one starts from "1,0".
void TFormMnoznikiGrub::ZmianaPary(bool domyslne) {
  const int i = Rekord();
  if (i >= 0) {
    Pokaz(Mnozniki[static_cast<std::size_t>(i)]);
  } else if (domyslne) {
    for (ui::Edit* e : {&EditT, &EditPP, &EditPM}) e->SetText("1,0");
  }
  ButtonOK.SetFocus();
}

bool TFormMnoznikiGrub::Zapisz() {
  TMnoznikGrubosci r{};
  r.Material = ComboBoxMat.ItemIndex() + 1;
  r.Grupa = ComboBoxGr.ItemIndex() + 1;
  r.Gorny = Wartosc(EditPP);
  r.Dolny = Wartosc(EditPM);
  r.Tarczowy = Wartosc(EditT);
  const int i = Rekord();
  if (i >= 0)
    Mnozniki[static_cast<std::size_t>(i)] = r;
  else
    Mnozniki.push_back(r);
  const PlikZadania plik = PlikMnoznikow(w_);
  return ZapisUdany(w_, plik, plik.ZapiszWszystkie(Mnozniki));
}

void TFormMnoznikiGrub::SpeedButtonZapiszClick() {
  if (Zapisz()) SetModalResult(ui::mrOk);
}

void TFormMnoznikiGrub::SpeedButtonUsunClick() {
  if (Komunikat(w_, "PYTANIE", "Usunąć mnożniki grubości?", "", "Tak", "Nie")) {
    Mnozniki.clear();
    static_cast<void>(UsunPlik(w_, PlikMnoznikow(w_)));  // its message is shown
    SetModalResult(ui::mrAbort);
  }
  ButtonOK.SetFocus();
}

void TFormMnoznikiGrub::SpeedButtonListaClick() {
  if (!Zapisz()) return;
  SetModalResult(ui::mrOk);
  const std::vector<TMnoznikGrubosci> m = Mnozniki;
  TFormListy f(w_, [this, m](TLista& l) {
    BudujListeMnoznikowGrubosci(w_, m, l);
    l.Tytul = "Mnożniki naprężeń";
    l.PelnyTytul = true;
  });
  f.CheckBoxNumery.SetVisible(false);
  f.ShowModal();
  ButtonOK.SetFocus();
}

void TFormMnoznikiGrub::Klawisz(ui::Edit& e, ui::KeyChar& k, ui::WinControl& dalej) {
  if (k == '\r') {
    LabelEnter.SetVisible(false);
    k = 0;
    e.SetText(Tekst(Wartosc(e)));
    dalej.SetFocus();
    return;
  }
  FiltrujZnakLiczby(false, false, k);
  LabelEnter.SetVisible(true);
}

void TFormMnoznikiGrub::Strzalka(ui::Edit& e, bool wGore, double ponizejZera) {
  LabelEnter.SetVisible(false);
  double v = Wartosc(e) + (wGore ? 0.1 : -0.1);
  if (v < 0) v = ponizejZera;
  e.SetText(Tekst(v));
  ButtonOK.SetFocus();
}

void PokazMnoznikiGrubosci(Wyniki& w) {
  TFormMnoznikiGrub f(w);
  PokazWMiejscuDialogow(w, f);
  SprawdzPlikiWynikow(w);
  OdswiezRysunek(w);
}

namespace {

const ui::FormRegistration kRejestracjaMnoznikowGrubosci = RejestracjaFormy<TFormMnoznikiGrub>("TFormMnoznikiGrub");

}  // namespace

}  // namespace qd6::wyniki
