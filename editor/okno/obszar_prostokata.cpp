#include "editor/okno/obszar_prostokata.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/liczby.h"
#include "common/rekordy_plikow.h"
#include "editor/cofanie.h"
#include "editor/siatka/siatka.h"

namespace qd6::edytor {

namespace {

std::string Metry(double v) { return FormatujLiczbe(3, v) + " m"; }

// The thickness groups of the task (none when .GRU is missing or unreadable).
std::vector<TGrubosc> Grubosci(const Edytor& e) {
  std::vector<TGrubosc> g;
  if (!CzytajPlik<&PlikiZadania::GRU>(e.zadanie.Pliki, g)) g.clear();
  return g;
}

}  // namespace

void UlozMaterialIGrubosc(Edytor& e, ui::Form& f, ui::GroupBox& grupa, ui::Label& labelMat, ui::Label& labelGr,
                          ui::ComboBox& mat, ui::ComboBox& gr, ui::Button& ok, ui::SpeedButton& anuluj, int y) {
  grupa.SetBounds(216, 8, 196, 110);
  labelMat.SetBounds(8, 18, 80, 16);
  labelMat.SetCaption("Materiał");
  mat.SetBounds(8, 34, 180, 21);
  mat.Style = ui::csDropDownList;
  mat.SetHint("Materiał nowych elementów");
  labelGr.SetBounds(8, 60, 80, 16);
  labelGr.SetCaption("Grubość");
  gr.SetBounds(8, 76, 180, 21);
  gr.SetHint("Grubość nowych elementów");
  // The lists: the task's materials and thickness groups in file order; a
  // task without groups is offered 0,2 m.
  std::vector<TMaterial> m;
  if (CzytajPlik<&PlikiZadania::MAT>(e.zadanie.Pliki, m))
    for (const TMaterial& r : m) mat.Items().Add(r.Nazwa.Tekst());
  const TParametryObszaru& p = e.Obszary.Obszar;
  const int im = p.Material - 1;
  mat.SetItemIndex(mat.Items().Count() == 0 ? -1 : im >= 0 && im < mat.Items().Count() ? im : 0);
  const auto g = Grubosci(e);
  for (const TGrubosc& r : g) gr.Items().Add(Metry(r.h));
  if (g.empty()) gr.Items().Add(Metry(0.2));
  const int ig = p.Grubosc - 1;
  gr.SetItemIndex(ig >= 0 && ig < gr.Items().Count() ? ig : 0);
  ok.SetBounds(248, y, 75, 28);
  ok.SetCaption("OK");
  ok.SetHint("Przyjęcie danych i utworzenie siatki");
  ok.OnClick = [&f](ui::Component*) { f.SetModalResult(ui::mrOk); };
  anuluj.SetBounds(330, y, 75, 28);
  anuluj.SetCaption("Anuluj");
  anuluj.SetHint("Zamknięcie okna bez dalszych działań");
  anuluj.OnClick = [&f](ui::Component*) { f.SetModalResult(ui::mrAbort); };
}

TFormProstokat::TFormProstokat(Edytor& e) : Form("TFormProstokat") {
  SetCaption("Prostokąt");
  SetBorderStyle(ui::bsDialog);
  SetClientSize(420, 200);
  const TNaglowekZadania& h = e.Naglowek();
  GroupBoxWymiary.SetBounds(8, 8, 200, 110);
  GroupBoxWymiary.SetCaption(" Obszar ");
  GroupBoxOczko.SetBounds(8, 124, 200, 70);
  GroupBoxOczko.SetCaption(" Oczko siatki ");
  struct Wiersz {
    ui::Label* l;
    const char* t;
    ui::Edit* p;
    std::string w;
    const char* podpowiedz;
  };
  const double ox = h.OczkoX > 0 ? h.OczkoX : 0.5, oy = h.OczkoY > 0 ? h.OczkoY : 0.5;
  const Wiersz wiersze[] = {{&LabelB, "Szerokość B", &EditB, "10 m", "Szerokość obszaru"},
                            {&LabelH, "Wysokość H", &EditH, "10 m", "Wysokość obszaru"},
                            {&LabelKat, "Kąt boku", &EditKat, "90", "Kąt między podstawą a bokiem (stopnie)"},
                            {&LabeldX, "Oczko X", &EditdX, Metry(ox), "Wymiar oczka wzdłuż podstawy"},
                            {&LabeldY, "Oczko Y", &EditdY, Metry(oy), "Wymiar oczka wzdłuż boku"}};
  for (int i = 0; i < 5; ++i) {
    const int y = i < 3 ? 20 + 30 * i : 20 + 26 * (i - 3);
    wiersze[i].l->SetBounds(8, y + 2, 80, 16);
    wiersze[i].l->SetCaption(wiersze[i].t);
    wiersze[i].p->SetBounds(92, y, 96, 21);
    wiersze[i].p->SetText(wiersze[i].w);
    wiersze[i].p->SetHint(wiersze[i].podpowiedz);
  }
  UlozMaterialIGrubosc(e, *this, GroupBoxMatGr, LabelMat, LabelGr, ComboBoxMat, ComboBoxGr, ButtonOK,
                       SpeedButtonAnuluj, 160);
}

bool ObszarProstokatny(Edytor& e) {
  TFormProstokat d(e);
  if (d.ShowModal() != ui::mrOk) return false;
  TNaglowekZadania& h = e.Naglowek();
  const TNaglowekZadania przed = h;
  TParametryObszaru& p = e.Obszary.Obszar;
  const TParametryObszaru parametryPrzed = p;
  // The thickness typed or chosen: the group of exactly that thickness, or a
  // new group appended once the mesh is made.
  const double grubosc = TekstNaLiczbe(d.ComboBoxGr.Text());
  if (!(grubosc > 0) || !std::isfinite(grubosc)) return BladSiatki("Grubość musi być dodatnia");
  auto g = Grubosci(e);
  const bool byloGRU = e.zadanie.Pliki.GRU.Istnieje();
  const auto stareGrubosci = g;
  std::size_t nr = 0;
  while (nr < g.size() && std::fabs(g[nr].h - grubosc) > 1e-9) ++nr;
  // A new group is written before the elements that refer to it; a refused
  // region takes it back.
  if (nr == g.size()) {
    TGrubosc r{};
    r.h = grubosc;
    g.push_back(r);
    if (ZapiszPlik<&PlikiZadania::GRU>(e.zadanie.Pliki, g) != StanPliku::Ok)
      return BladSiatki("Nie można zapisać grubości");
  }
  const std::int32_t liczbaGrubosci = e.LiczbaGrubosci, liczbaMaterialow = e.LiczbaMaterialow;
  e.LiczbaGrubosci = static_cast<std::int32_t>(g.size());
  e.LiczbaMaterialow = d.ComboBoxMat.Items().Count();
  p.Material = d.ComboBoxMat.ItemIndex() + 1 > 0 ? d.ComboBoxMat.ItemIndex() + 1 : 1;
  p.Grubosc = static_cast<std::int32_t>(nr + 1);
  // The model before its first region is kept as a step of its own, so the
  // region can be undone back to the empty model.
  if (e.NumerKroku == 0) ZapamietajKrok();
  h.OczkoX = static_cast<float>(TekstNaLiczbe(d.EditdX.Text()));
  h.OczkoY = static_cast<float>(TekstNaLiczbe(d.EditdY.Text()));
  if (!SiatkaProstokata(e, TekstNaLiczbe(d.EditB.Text()), TekstNaLiczbe(d.EditH.Text()),
                        TekstNaLiczbe(d.EditKat.Text()))) {
    h = przed;
    p = parametryPrzed;
    e.LiczbaGrubosci = liczbaGrubosci;
    e.LiczbaMaterialow = liczbaMaterialow;
    if (!byloGRU) e.zadanie.Pliki.GRU.Usun();
    else if (g.size() != stareGrubosci.size()) ZapiszPlik<&PlikiZadania::GRU>(e.zadanie.Pliki, stareGrubosci);
    return false;
  }
  return true;
}

}  // namespace qd6::edytor
