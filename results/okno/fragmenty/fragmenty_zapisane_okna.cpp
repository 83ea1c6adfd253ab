// The saved fragments in the results window: "Zapisz fragment" appends the
// shown fragment to the task's .FRA, "Czytaj fragment" lists the saved ones
// and shows the one clicked; the stepper beside "Fragment" goes through
// them. The file's layout and its reading are common/fragmenty_zapisane.h.
#include <cstdlib>
#include <filesystem>

#include "common/fragmenty_zapisane.h"
#include "komunikaty/okno_opisu_fragmentu.h"
#include "common/plik_tekstowy.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/fragmenty.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

std::string PlikFragmentow(const Wyniki& w) { return w.Plik("FRA", 1).Nazwa(); }

bool CzytajLinie(const Wyniki& w, std::vector<std::string>& linie) {
  const std::string plik = PlikFragmentow(w);
  return std::filesystem::exists(plik) && CzytajPlikTekstowy(plik, linie);
}

}  // namespace

void FragmentyOkna::MenuZapisanychFragmentow() {
  Wyniki& w = w_;
  ZapiszFragment.SetVisible(w.Rysunek.StanFragmentu != 0);
  CzytajFragment.SetVisible(false);
  const bool zestawy = Okno.Powierzchnie && Okno.Powierzchnie->Zelbet && Okno.Powierzchnie->Zelbet->PanelZestaw.Visible();
  std::vector<std::string> linie;
  if (zestawy || !CzytajLinie(w, linie)) return;
  CzytajFragment.Clear();
  const std::vector<std::string> opisy = OpisyFragmentow(linie);
  for (std::size_t i = 0; i < opisy.size(); ++i) {
    ui::MenuItem* m = CzytajFragment.Add("ZapisanyFragment" + std::to_string(i + 1), std::to_string(i + 1) + "." + opisy[i]);
    m->OnClick = [this, m](ui::Component*) { WybierzZapisanyFragment(m->Caption()); };
  }
  LiczbaZapisanychFragmentow = static_cast<std::int32_t>(opisy.size());
  CzytajFragment.SetVisible(true);
}

void FragmentyOkna::WybierzZapisanyFragment(const std::string& pozycja) {
  std::string t;
  for (char c : pozycja)
    if (c != '&') t += c;
  ZapisanyFragment = std::atoi(t.substr(0, t.find('.')).c_str());
  Okno.UpDownPrz.SetHint("Następny lub poprzedni fragment");
  PokazKrokowiec(true);
  CzytajZapisanyFragment();
}

void FragmentyOkna::CzytajZapisanyFragment() {
  Wyniki& w = w_;
  std::vector<std::string> linie;
  if (!CzytajLinie(w, linie)) return;
  BlokFragmentu b;
  if (!CzytajBlokFragmentu(linie, ZapisanyFragment, w.ElementyPretowe.size(), w.ElementyPlaskie.size(), b)) return;
  w.Rysunek.StanFragmentu = b.Stan;
  if (!b.Pasuje) {
    // The model changed since the fragments were saved: they go.
    (void)UsunPlik(w, w.Plik("FRA", 1));  // its message is shown
    return;
  }
  w.WidocznePrety = b.Prety;
  w.WidocznePlaskie = b.Plaskie;
  WezlyZElementow(w);
  Odswiez();
  Okno.SpeedButtonFragment.GetFont().Color = ui::clPurple;
  Okno.SpeedButtonFragment.SetCaption(std::to_string(ZapisanyFragment) + ".Frag");
}

void FragmentyOkna::ZapiszFragmentClick() {
  Wyniki& w = w_;
  const std::string plik = PlikFragmentow(w);
  TFormOpisFrag d(plik, [&w] { return !Komunikat(w, "PYTANIE", "Usunąć opisy fragmentów?", "", "Nie", "Tak"); });
  d.SetLeft(MiejsceDialogow(w).X);
  d.SetTop(MiejsceDialogow(w).Y);
  if (d.ShowModal() != ui::mrOk) return;
  if (!DopiszPlikTekstowy(plik, LinieBlokuFragmentu(d.EditOpis.Text(), w.Rysunek.StanFragmentu, w.WidocznePrety,
                                                    w.WidocznePlaskie)))
    Komunikat(w, "BŁĄD", "Błąd zapisu pliku", std::filesystem::path(plik).filename().string());
}

}  // namespace qd6::wyniki
