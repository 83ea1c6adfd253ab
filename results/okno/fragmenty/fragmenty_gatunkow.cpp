// The fragment of the results window by steel grade: in the steel design
// layer the bars whose design record carries the grade chosen.
#include <algorithm>
#include <cstdlib>

#include "results/design/stal/stal_dane.h"
#include "results/design/stal/stal_wytrzymalosci.h"
#include "results/fragmenty.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

// The grade of bar n's record of the code in force (0 none).
int GatunekPreta(Wyniki& w, std::int32_t n) {
  const RekordStali r = Rekord(w.Stal, n);
  return r ? r.Gatunek() : 0;
}

std::string NazwaGatunku(Wyniki& w, int g) {
  return w.Stal.NormaStaliEN ? NazwaGatunkuStaliEN(w.Stal, g) : NazwaGatunkuStali(w, w.Stal, g);
}

}  // namespace

void FragmentyOkna::MenuGatunkowStali() {
  Wyniki& w = w_;
  GatunkiStali.Clear();
  GatunkiStali.SetVisible(false);
  if (!w.Warstwa.KlasyStali) return;
  // The grades in the order the bars first carry them.
  std::vector<int> gatunki;
  const auto B = static_cast<std::int32_t>(w.ElementyPretowe.size());
  for (std::int32_t n = 1; n <= B; ++n) {
    const int g = GatunekPreta(w, n);
    if (g > 0 && std::find(gatunki.begin(), gatunki.end(), g) == gatunki.end()) gatunki.push_back(g);
  }
  if (gatunki.size() < 2) return;
  for (int g : gatunki) {
    ui::MenuItem* m = GatunkiStali.Add("Gatunek" + std::to_string(g), std::to_string(g) + "." + NazwaGatunku(w, g));
    m->SetRadioItem(true);
    m->SetGroupIndex(5);
    m->SetChecked(g == GatunekFragmentu);
    m->OnClick = [this, m](ui::Component*) { FragmentWgGatunkuStali(m->Caption()); };
  }
  GatunkiStali.SetVisible(true);
}

void FragmentyOkna::FragmentWgGatunkuStali(const std::string& pozycja) {
  Wyniki& w = w_;
  std::string t;
  for (char c : pozycja)
    if (c != '&') t += c;
  const std::size_t kropka = t.find('.');
  GatunekFragmentu = kropka == std::string::npos ? 0 : std::atoi(t.substr(0, kropka).c_str());
  const std::size_t rekordy = w.Stal.NormaStaliEN ? w.Stal.DaneStaliEN.size() : w.Stal.DaneStaliPN.size();
  w.WidocznePrety.assign(rekordy, 0);
  for (std::size_t i = 0; i < rekordy; ++i)
    w.WidocznePrety[i] = GatunekPreta(w, static_cast<std::int32_t>(i + 1)) == GatunekFragmentu ? 1 : 0;
  w.Rysunek.KomunikatRysunku = "Miejsce stali: " + NazwaGatunku(w, GatunekFragmentu);
  WezlyZElementow(w);
  Okno.SpeedButtonFragment.GetFont().Color = ui::clPurple;
  w.Rysunek.StanFragmentu = 100;
  Okno.PaintBoxSzkicPaint();
}

}  // namespace qd6::wyniki
