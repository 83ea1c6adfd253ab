#include "editor/okno/lista_wyboru.h"

#include <algorithm>

#include "editor/edytor.h"
#include "editor/okno/okno_dane.h"
#include "ui/bitmap.h"

namespace qd6::edytor {

namespace {

// The rows the list shows before it scrolls.
constexpr int kWiersze = 10;

}  // namespace

void UstawPodmenuNumerowane(ui::MenuItem& menu, const std::vector<std::string>& napisy,
                            const std::function<void(std::int32_t)>& polecenie) {
  bool takieSame = static_cast<int>(napisy.size()) == menu.Count();
  for (std::size_t n = 1; takieSame && n <= napisy.size(); ++n)
    takieSame = menu.Items(static_cast<int>(n - 1))->Caption() == std::to_string(n) + "." + napisy[n - 1];
  if (takieSame) return;
  menu.Clear();
  for (std::size_t n = 1; n <= napisy.size(); ++n) {
    const std::int32_t numer = static_cast<std::int32_t>(n);
    menu.Add(menu.Name() + std::to_string(n), std::to_string(n) + "." + napisy[n - 1])->OnClick =
        [polecenie, numer](ui::Component*) { polecenie(numer); };
  }
}

ListaWyboruOkna::ListaWyboruOkna(TFormDane& okno, Edytor& e)
    : PanelWybor(&okno.PanelSzkic, "PanelWybor"),
      Label1(&PanelWybor, "Label1"),
      ListBoxWybor(&PanelWybor, "ListBoxWybor"),
      SpeedButton1(&PanelWybor, "SpeedButton1"),
      e_(e) {
  // The sketch's top left corner, hidden until a menu fills the list.
  PanelWybor.SetBounds(2, 2, 100, 60);
  PanelWybor.SetVisible(false);
  Label1.SetBounds(3, 2, 80, 14);
  ListBoxWybor.SetBounds(2, 17, 96, 40);
  ListBoxWybor.SetHint("Zadawanie w nowym miejscu");
  ListBoxWybor.SetShowHint(true);
  SpeedButton1.SetCaption("x");
  SpeedButton1.SetHint("Zamknij");
  SpeedButton1.SetShowHint(true);
  SpeedButton1.SetFlat(true);
  SpeedButton1.OnClick = [this](ui::Component*) { Ukryj(); };
  ListBoxWybor.OnDblClick = [this](ui::Component*) { ListBoxWyborDblClick(); };
}

void ListaWyboruOkna::UstawListeWyboru(const std::string& tytul) {
  if (e_.AktualnySchemat > 0 && e_.Tryb == TrybSchematu::Pokaz) return;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Label1, &ListBoxWybor}) c->GetFont().Size = 8;
  Label1.SetCaption(tytul);
  // The texts measured in the list's font.
  ui::Bitmap miara;
  miara.SetSize(1, 1);
  ui::Canvas& c = miara.Canvas();
  c.Font = ListBoxWybor.GetFont();
  const ui::Strings& wpisy = ListBoxWybor.Items();
  int szer = c.TextWidth(tytul) + 16;
  bool zastepczy = false;
  for (const std::string& w : wpisy) {
    szer = std::max(szer, c.TextWidth(" " + w + " "));
    zastepczy = zastepczy || w.find("0000000") != std::string::npos;
  }
  const int n = wpisy.Count();
  if (n > kWiersze) szer += 25;
  const int wys = std::min(n, kWiersze) * c.TextHeight("1") + 6;
  ListBoxWybor.SetBounds(2, 17, szer, wys);
  PanelWybor.SetBounds(PanelWybor.Left(), PanelWybor.Top(), szer + 5, wys + 19);
  Label1.SetBounds(3, 2, std::max(szer - 16, 10), 14);
  SpeedButton1.SetBounds(szer + 5 - 13, 2, 11, 12);
  PanelWybor.SetVisible(n > 1 && !zastepczy);
}

void ListaWyboruOkna::Ukryj() { PanelWybor.SetVisible(false); }

void ListaWyboruOkna::Zarejestruj(const std::string& tytul, Polecenie polecenie) {
  polecenia_[tytul] = std::move(polecenie);
}

void ListaWyboruOkna::ListBoxWyborDblClick() {
  const int i = ListBoxWybor.ItemIndex();
  if (i < 0) return;
  const auto p = polecenia_.find(Label1.Caption());
  if (p == polecenia_.end() || !p->second) return;
  // The command may refill the list: it gets its own copy of the entry.
  const std::string wpis = ListBoxWybor.Items()[i];
  p->second(i, wpis);
}

}  // namespace qd6::edytor
