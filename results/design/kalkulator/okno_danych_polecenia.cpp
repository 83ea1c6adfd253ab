// The commands of the calculator's input form: the calculation, the results
// window, the initial-data printout and clipboard, the span tree with its
// value prompt, the section sketch, closing and help; and the calculator's
// entry, which reads the hand-off files and shows the form.
#include <algorithm>

#include "komunikaty/komunikat.h"
#include "common/liczby_delphi.h"
#include "common/rejestr.h"
#include "platform/instalacja.h"
#include "platform/pomoc.h"
#include "results/design/kalkulator/okno_danych.h"
#include "results/design/kalkulator/okno_wynikow.h"
#include "results/design/kalkulator/przekazanie.h"
#include "results/design/kalkulator/wspolna_strona.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"
#include "ui/bitmap.h"
#include "ui/clipboard.h"
#include "ui/printer.h"

namespace qd6::zelbet {

namespace {

std::size_t UDanych(int i) { return static_cast<std::size_t>(i); }

// The edit nodes of a span or storey: what each node holds and its prompt.
struct TWezelDrzewa {
  std::vector<double> TKalkulator::*tablica;
  int miejsca;
  const char* zacheta;
};
constexpr TWezelDrzewa WezlyBelki[] = {
    {&TKalkulator::UgiecieGraniczne, 3, "Graniczna wartość ugięcia alim[m] dla przesła "},
    {&TKalkulator::XUgiecia, 3, "Wpólrzędna przekroju miarodajnego do wyznaczenia ugięcia X[m] dla przesła "},
};
constexpr TWezelDrzewa WezlySlupa[] = {
    {&TKalkulator::WspWyboczeniaZ, 2, "Współczynnik długości wyboczeniowej mwZ dla kondygnacji "},
    {&TKalkulator::WspWyboczeniaY, 2, "Współczynnik długości wyboczeniowej mwY dla kondygnacji "},
    {&TKalkulator::MimosrodNiezamZ, 3, "Mimośród niezamierzony eaZ dla kondygnacji "},
    {&TKalkulator::MimosrodNiezamY, 3, "Mimośród niezamierzony eaY dla kondygnacji "},
};

}  // namespace

// ------------------------------------------------------------ span tree ---

void TForm6::OdswiezDrzewo() {
  const TKalkulator& k = *K;
  const bool belka = k.RodzajPreta == 1;
  const int n = std::min<int>(k.LiczbaPrzesel, LiczbaMiejscMax - 1);
  const int naPrzeslo = belka ? 3 : 5;
  // The first build makes the nodes; later builds only rewrite their texts.
  const bool pierwsza = TreeView1.Items.Count() != n * naPrzeslo;
  if (pierwsza) TreeView1.Items.Clear();
  for (int j = 1; j <= n; ++j) {
    const std::string nr = std::to_string(j);
    std::vector<std::string> t;
    if (belka) {
      const std::string alim = Tekst(k.UgiecieGraniczne[UDanych(j)], 3), x = Tekst(k.XUgiecia[UDanych(j)], 3);
      t = {"Przęsło " + nr + " alim=" + alim + "m; x=" + x + "m", "Ugięcie gr. = " + alim + "m",
           "Współrzędna = " + x + "m"};
    } else {
      const double mz = k.WspWyboczeniaZ[UDanych(j)], my = k.WspWyboczeniaY[UDanych(j)];
      const double ez = k.MimosrodNiezamZ[UDanych(j)], ey = k.MimosrodNiezamY[UDanych(j)];
      const int d = pierwsza ? 3 : 2;
      t = {"Kond. " + nr + "(" + Tekst(mz, 2) + "/" + Tekst(my, 2) + "; " + Tekst(ez, 3) + "/" + Tekst(ey, 3) + "m)",
           "mwZ= " + Tekst(mz, d), "mwY= " + Tekst(my, d), "eaZ= " + Tekst(ez, 3) + "m", "eaY= " + Tekst(ey, 3) + "m"};
    }
    if (pierwsza) {
      ui::TreeNode* w = TreeView1.Items.AddChild(nullptr, t[0]);
      w->ImageIndex = w->SelectedIndex = 0;
      for (std::size_t c = 1; c < t.size(); ++c) {
        ui::TreeNode* d = TreeView1.Items.AddChild(w, t[c]);
        d->ImageIndex = belka ? static_cast<int>(c) : (c <= 2 ? 1 : 2);
        d->SelectedIndex = 3;
      }
    } else {
      for (std::size_t c = 0; c < t.size(); ++c)
        TreeView1.Items.Item((j - 1) * naPrzeslo + static_cast<int>(c))->Text = t[c];
    }
  }
  TreeView1.Invalidate();
}

void TForm6::TreeView1DblClick() {
  const bool belka = K->RodzajPreta == 1;
  const int naPrzeslo = belka ? 3 : 5;
  const ui::TreeNode* wybrany = TreeView1.Selected();
  if (!wybrany) return;
  const int n = std::min<int>(K->LiczbaPrzesel, LiczbaMiejscMax - 1);
  for (int j = 1; j <= n; ++j)
    for (int c = 1; c < naPrzeslo; ++c) {
      const int indeks = (j - 1) * naPrzeslo + c;
      if (indeks >= TreeView1.Items.Count() || TreeView1.Items.Item(indeks) != wybrany) continue;
      const TWezelDrzewa& w = belka ? WezlyBelki[c - 1] : WezlySlupa[c - 1];
      double& wartosc = ((*K).*w.tablica)[UDanych(j)];
      TForm7 f;
      f.SetCaption(Caption());
      f.Label1.SetCaption(w.zacheta + std::to_string(j) + ":");
      f.Edit1.SetText(Tekst(wartosc, w.miejsca));
      f.ShowModal();
      if (!f.Zatwierdzono) return;
      double v = 0;
      if (!TryStrToFloat(f.Edit1.Text(), v)) {
        ui::App().HandleException("'" + f.Edit1.Text() + "' nie jest poprawną wartością liczbową");
        return;
      }
      wartosc = v;
      if (belka) (c == 1 ? alimUzytkownika_ : xUzytkownika_)[j] = v;
      OdswiezDrzewo();
      K->DaneZmienione = 1;
      ZmianaDanych();
      return;
    }
}

// --------------------------------------------------------------- sketch ---

void TForm6::RysujSzkicPrzekroju() {
  ui::Canvas& c = Image1.Canvas();
  const int W = Image1.Width(), Hp = Image1.Height();
  c.FillRect(ui::Rect(0, 0, W, Hp));
  if (!CheckBox5.Checked()) {
    // The code's scheme of the section, a picture of the program folder.
    std::string folder;
    if (!CzytajTekstRejestru(std::string(KluczBazowy) + "\\BEAM", "Miejsce", folder) || folder.empty())
      folder = platform::DataFolderOf(FolderProgramu());
    ui::Bitmap obraz;
    if (obraz.LoadFromFile(folder + "/Przekroj.bmp")) c.Draw(0, 0, obraz);
    Image1.Invalidate();
    return;
  }
  // Filled with RGB(0, 250, 125).
  RysujPrzekrojZWymiarami(c, K->PrzekrojZelbetowy, W / 16, Hp / 5, R(0.6 * W), R(0.6 * Hp), 4, 1, 8256000,
                          separator_);
  Image1.Invalidate();
}

// ---------------------------------------------------- calculation, output ---

void TForm6::ToolButton1Click() {
  ui::Screen().SetCursor(ui::crHourGlass);
  K->Oblicz();
  ui::Screen().SetCursor(ui::crDefault);
  PokazStan();
}

void TForm6::ToolButton5Click() {
  ui::Screen().SetCursor(ui::crDefault);
  K->TytulElementu = Edit2.Text();
  TForm3 f(w_, MigawkaWynikow(*K), K->F, Folder, separator_);
  f.SetTag(0);
  f.ShowModal();
}

TPolaDanych TForm6::PolaDanych() const {
  auto Pozycja = [](const ui::ComboBox& c) {
    const int i = c.ItemIndex();
    return i >= 0 ? c.Items()[i] : std::string();
  };
  TPolaDanych p;
  p.StalPodluzna = Pozycja(ComboBox2);
  p.StalPoprzeczna = Pozycja(ComboBox3);
  p.RodzajCementu = Pozycja(ComboBox4);
  p.SrednicaGorna = Edit9.Text();
  p.SrednicaDolna = Edit10.Text();
  p.SrednicaStrzemion = Edit13.Text();
  p.OtulinaGorna = Edit11.Text();
  p.OtulinaDolna = Edit12.Text();
  p.SzerokoscRysy = Edit15.Text();
  p.WiekBetonu = Edit16.Text();
  p.CzasObciazenia = Edit17.Text();
  p.Wilgotnosc = Edit18.Text();
  p.ProcentDoPodpory = SpinEdit1.Value();
  p.CietaStrzemion = SpinEdit5.Value();
  p.KatKrzyzulcow = SpinEdit6.Value();
  p.SilyKrawedziowe = CheckBox7.Checked();
  return p;
}

void TForm6::ToolButton2Click() {
  K->TytulElementu = Edit2.Text();
  const TPolaDanych pola = PolaDanych();
  DrukujDwieCwiartki(w_, Folder, [&](ui::Canvas& c, int W, int H, int q) {
    const TCel cel = TCel::Papier(q, separator_);
    RysujDanePoczatkowe(c, W, H, cel, *K, pola);
  });
}

void TForm6::ToolButton6Click() {
  if (!PrzejmijDane()) return;
  K->TytulElementu = Edit2.Text();
  ui::Bitmap b(800, 600);
  const TCel cel = TCel::Schowek(separator_);
  RysujDanePoczatkowe(b.Canvas(), 800, 600, cel, *K, PolaDanych());
  ui::GetClipboard().SetBitmap(b);
}

void TForm6::ToolButton3Click() { Close(); }

void TForm6::ToolButton8Click() { PokazPomocKalkulatora(w_); }

void PokazPomocKalkulatora(const wyniki::Wyniki& w) {
  std::string powod;
  if (!platform::ShowHelp("Pomoc.hlp", &powod)) wyniki::Komunikat(w, KomunikatUwaga, powod);
}

void TForm6::FormClose() {
  // A page the calculator's printouts left open is printed as it is, so
  // that nothing printed is lost with the slot file.
  ui::Printer& pr = ui::GetPrinter();
  if (CzytajLicznikCwiartek(Folder) > 0 && pr.Printing() && !pr.EndDoc())
    wyniki::Komunikat(w_, "BŁĄD", "Błąd wydruku", pr.OutputFileName());
  UsunLicznikCwiartek(Folder);
}

// ----------------------------------------------------------------- entry ---

bool UruchomKalkulatorPreta(const wyniki::Wyniki& w, const std::string& folder) {
  const TFunkcjeStrakon& f = Strakon();
  if (!f.Kompletne()) {
    std::string komunikat;
    if (!ZaladujStrakon(komunikat)) {
      wyniki::Komunikat(w, "BŁĄD", komunikat);
      return false;
    }
  }
  TForm6 forma(w, Strakon(), folder);
  TBladPrzekazania blad;
  if (!CzytajDaneBelki(*forma.K, folder, blad) || !CzytajDaneMiejsc(*forma.K, folder, blad)) {
    wyniki::Komunikat(w, blad.Naglowek, blad.Linia1, blad.Linia2);
    return false;
  }
  forma.SetTag(-1);
  forma.K->RodzajPreta = 1;
  forma.ShowModal();
  return forma.K->CzyZmienionoPrzekroj();
}

}  // namespace qd6::zelbet
