#include "komunikaty/okno_strony.h"

#include <algorithm>
#include <cstdlib>
#include <cmath>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6 {

namespace {

const char* const kFormaty[6] = {"A5", "A4", "A3", "A2", "A1", "Inny"};
constexpr int kInny = 5;

void FiltrujCyfry(ui::KeyChar& k) { FiltrujZnakLiczby(true, false, k); }

}  // namespace

std::int32_t SkalaMinimalna(double ex, double ey, int szerokosc, int wysokosc, double f) {
  if (szerokosc <= 0 || wysokosc <= 0 || !(f > 0)) return 1;
  const std::int32_t nx = static_cast<std::int32_t>(std::trunc(ex * 1000 / (szerokosc * f))) + 1;
  const std::int32_t ny = static_cast<std::int32_t>(std::trunc(ey * 1000 / (wysokosc * f))) + 1;
  return std::max(nx, ny);
}

std::int32_t SkalaNormowa(std::int32_t m) {
  if (m <= 0) return 20;
  std::int32_t p = 1, q = 1;
  while (m < 20) m *= 10, p *= 10;
  while (m > 100) q *= 10, m /= 10;
  std::int32_t r = m > 50 ? 100 : m > 25 ? 50 : m > 20 ? 25 : 20;
  if (p > 1) r /= p;
  if (q > 1) r *= q;
  return r;
}

std::vector<std::string> PolozeniaNaStronie(int format, int wysokosc, int gorny, int dolny) {
  if (format != kInny) return format == 0 ? std::vector<std::string>{"Góra", "Dół"} : std::vector<std::string>{"Góra"};
  const int n = wysokosc + 5 > 0 ? std::min(4, (302 - gorny - dolny) / (wysokosc + 5)) : 0;
  switch (n) {
    case 1: return {"Góra"};
    case 2: return {"Góra", "Dół"};
    case 3: return {"Góra", "Środ.", "Dół"};
    case 4: return {"1", "2", "3", "4"};
    default: return {};
  }
}

bool DrukujNaStronie(OtoczenieWydruku& o, ui::Printer& drukarka, int polozenie, int miejsc, bool pionowo,
                     std::int32_t skala) {
  StanStronyRysunkow& s = *o.Strona;
  if (s.BrakWydruku) {
    drukarka.SetOrientation(pionowo ? ui::poLandscape : ui::poPortrait);
    if (o.SkalaStrony)
      *o.SkalaStrony = static_cast<double>(pionowo ? drukarka.PageHeight() : drukarka.PageWidth()) /
                       std::max(1, o.Drukarka.PrintSkala);
    if (!drukarka.BeginDoc()) {
      if (o.Komunikat) o.Komunikat({KomunikatBlad, "Nie można rozpocząć wydruku", drukarka.OutputFileName()});
      return false;
    }
    s.BrakWydruku = false;
  }
  s.RysunkiNaStronie = polozenie;
  s.MiejscaNaStronie = miejsc;
  s.DrukPionowo = pionowo;
  if (o.Skala) *o.Skala = skala;
  if (o.DrukujObraz) o.DrukujObraz();
  return true;
}

namespace {

// A job that could not put out its pages: the reason said, the job dropped,
// so that the next picture begins a new one.
void WydrukNieudany(OtoczenieWydruku& o, ui::Printer& drukarka, const std::string& plik) {
  if (o.Komunikat) o.Komunikat({KomunikatBlad, "Wydruk nie został zapisany", plik});
  drukarka.Abort();
  o.Strona->BrakWydruku = true;
  o.Strona->RysunkiNaStronie = 0;
}

}  // namespace

bool ZamknijStrone(OtoczenieWydruku& o, ui::Printer& drukarka) {
  StanStronyRysunkow& s = *o.Strona;
  const std::string plik = drukarka.ToFile() ? drukarka.OutputFileName() : std::string();
  if (o.Drukarka.HP4L) {
    // The job goes on with a new page; a file holds the pages so far.
    if (!drukarka.NewPage() || (drukarka.ToFile() && !drukarka.Flush(false))) {
      WydrukNieudany(o, drukarka, plik);
      return false;
    }
  } else {
    const bool zapisany = drukarka.EndDoc();
    s.BrakWydruku = true;
    if (!zapisany) {
      WydrukNieudany(o, drukarka, plik);
      return false;
    }
  }
  s.RysunkiNaStronie = 0;
  return true;
}

bool PoObrazieNaStronie(OtoczenieWydruku& o, ui::Printer& drukarka, bool zamknijStrone) {
  StanStronyRysunkow& s = *o.Strona;
  if (zamknijStrone || s.RysunkiNaStronie >= s.MiejscaNaStronie) return ZamknijStrone(o, drukarka);
  // The page waits for its next picture; a job of a file writes the file
  // with what it has, so that every picture printed is in it at once.
  if (drukarka.ToFile() && !drukarka.Flush()) {
    WydrukNieudany(o, drukarka, drukarka.OutputFileName());
    return false;
  }
  return true;
}

bool PodpisRysunkuPrzedWydrukiem(OtoczenieWydruku& o, const std::string& temat) {
  TPodpisRysunku& p = *o.Podpis;
  if (p.Opis.empty()) p.Opis = temat;
  if (p.Prefiks.empty()) p.Prefiks = "Rys.";
  if (!p.Seria) {
    if (o.Sufler) o.Sufler("Rysunki");
    TFormPodpis f(o);
    if (o.MiejsceDialogu) {
      f.SetLeft(o.MiejsceDialogu->X);
      f.SetTop(o.MiejsceDialogu->Y);
    }
    if (f.ShowModal() != ui::mrOk) return false;
    p.Opis = f.EditOpis.Text();
    p.Numer = static_cast<std::int32_t>(std::lround(LiczbaPola(f.EditNumer.Text())));
    p.Prefiks = f.EditPocz.Text();
    p.ZPrefiksem = f.CheckBoxPocz.Checked();
    p.ZNumerem = f.CheckBoxNumer.Checked();
    p.DoPlikuLubSchowka = !f.RadioButtonDruk.Checked();
    p.FormatPCX = f.RadioButtonPCX.Checked();
    p.DoSchowka = f.RadioButtonSchowek.Checked();
    p.Seria = f.CheckBoxSeria.Checked();
  } else if (p.ZNumerem) {
    // A series numbers its pictures: the caption's number is replaced.
    ++p.Numer;
    std::string reszta = p.Opis;
    for (int i = 0; i < 2; ++i) {
      const std::size_t k = reszta.find('.');
      if (k != std::string::npos) reszta = reszta.substr(k + 1);
    }
    if (p.ZPrefiksem) p.Opis = p.Prefiks + std::to_string(p.Numer) + "." + reszta;
  }
  return true;
}

bool DrukujRysunekNaStronie(OtoczenieWydruku& o, ui::Printer& drukarka) {
  StanStronyRysunkow& s = *o.Strona;
  if (s.PokazStroneRysunkow && !o.Podpis->Seria &&
      (s.RysunkiNaStronie == 0 || s.RysunkiNaStronie < s.MiejscaNaStronie - 1)) {
    TFormDrukuj f(o, drukarka);
    if (o.MiejsceDialogu) {
      f.SetLeft(o.MiejsceDialogu->X);
      f.SetTop(o.MiejsceDialogu->Y);
    }
    const int wynik = f.ShowModal();
    if (o.MiejsceDialogu) *o.MiejsceDialogu = {f.Left(), f.Top()};
    return wynik == ui::mrOk;
  }
  if (s.BrakWydruku) {
    // The task's "Zapis do pliku" when the set-up dialog is not shown.
    drukarka.PrintToFile = o.Naglowek && o.Naglowek->ZapisDoPliku != 0;
    if (!drukarka.BeginDoc()) {
      if (o.Komunikat) o.Komunikat({KomunikatBlad, "Nie można rozpocząć wydruku", drukarka.OutputFileName()});
      return false;
    }
    s.BrakWydruku = false;
  }
  // A page whose places were never set (the set-up dialog never
  // confirmed) holds one picture, so that the print is not left open.
  if (s.MiejscaNaStronie <= 0) s.MiejscaNaStronie = 1;
  ++s.RysunkiNaStronie;
  if (o.DrukujObraz) o.DrukujObraz();
  return PoObrazieNaStronie(o, drukarka, false);
}

std::string SciezkaRysunku(const TPodpisRysunku& p) {
  const std::string nazwa = p.NazwaPliku + (p.FormatPCX ? ".PCX" : ".BMP");
  if (p.Katalog.empty()) return nazwa;
  return p.Katalog.back() == '/' ? p.Katalog + nazwa : p.Katalog + "/" + nazwa;
}

// ------------------------------------------------------------ TFormDrukuj

TFormDrukuj::TFormDrukuj(OtoczenieWydruku& o, ui::Printer& drukarka)
    : Form("TFormDrukuj"), o_(o), drukarka_(drukarka) {
  SetCaption("Rysunek");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  UlozPolaFormatu();
  UlozMarginesyISkale();
  UlozPrzyciski();
  Opisz();
  PodlaczMarginesy();
  PodlaczWymiary();
  PodlaczSkale();
  PodlaczPrzyciski();
  OnActivate = [this](ui::Component*) { FormActivate(); };
}

// The paper format, its orientation and its size.
void TFormDrukuj::UlozPolaFormatu() {
  GroupBoxFormat.SetCaption(" Format rysunku ");
  ComboBoxFormat.Style = ui::csDropDownList;
  for (const char* f : kFormaty) ComboBoxFormat.Items().Add(f);
  CheckBoxPion.SetCaption("Pionowo");
  LabelWys.SetCaption("Wys.");
  LabelSzer.SetCaption("Szer.");
}

// The margins, the scale and the place of the picture on the page.
void TFormDrukuj::UlozMarginesyISkale() {
  GroupBoxMarginesy.SetCaption(" Marginesy ");
  LabelGorny.SetCaption("Górny");
  LabelLewy.SetCaption("Lewy");
  for (ui::UpDown* u : {&UpDownWys, &UpDownSzer, &UpDownGorny, &UpDownLewy, &UpDownSkala}) {
    u->Min = -100000;
    u->Max = 100000;
  }
  CheckBoxSkala.SetCaption("Skala normowa");
  LabelSkala.SetCaption("1:");
}

// The printer, file and "do not show" choices and the buttons.
void TFormDrukuj::UlozPrzyciski() {
  RadioGroupPolozenie.SetCaption(" Położenie rysunku na stronie ");
  SpeedButtonKonfig.SetCaption("Wybór drukarki");
  CheckBoxPlik.SetCaption("Zapis do pliku");
  CheckBoxNie.SetCaption("Nie pokazuj więcej tego okna");
  SpeedButtonDrukuj.SetCaption("Drukuj niekompletną stronę");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
}

// The format and its size, the scale and the printer's choices at the left;
// the margins, the picture's place on the page and the incomplete page at
// the right; the buttons under both. The places follow the format, at most
// four.
void TFormDrukuj::Opisz() {
  const auto pole = [](ui::Edit& e, ui::UpDown& u) { return ui::Spin(e, u, 8); };
  ui::Describe(
      *this,
      {ui::Row{ui::Column{ui::Group(GroupBoxFormat,
                                    {ui::Row{ui::Chars(ComboBoxFormat, 6), &CheckBoxPion},
                                     ui::Grid(2, {&LabelWys, pole(EditWys, UpDownWys), &LabelSzer,
                                                  pole(EditSzer, UpDownSzer)})}),
                          ui::Row{&CheckBoxSkala, &LabelSkala, ui::Spin(EditSkala, UpDownSkala, 7)},
                          &SpeedButtonKonfig, &CheckBoxPlik, &CheckBoxNie},
               ui::Column{ui::Group(GroupBoxMarginesy, ui::Grid(2, {&LabelGorny, pole(EditGorny, UpDownGorny),
                                                                   &LabelLewy, pole(EditLewy, UpDownLewy)})),
                          ui::Largest(RadioGroupPolozenie, {{}, {"1", "2", "3", "4"}, {"Góra", "Środ.", "Dół"}}),
                          ui::Fill(SpeedButtonDrukuj)}},
       ui::Buttons{&LabelEnter, ui::Stretch(), &SpeedButtonHelp, &SpeedButtonAnuluj, &ButtonOK}});
}

void TFormDrukuj::PodlaczMarginesy() {
  // A margin is at least the printer's own; the size and scale follow it.
  auto poMarginesie = [this](ui::Edit& pole, int minimum, int zmiana) {
    UstawPole(pole, std::max(Pole(pole) + zmiana, minimum));
    WymiaryZFormatu();
    PoliczSkaleMinimalna();
    UstawPolozenia();
  };
  EditGorny.OnKeyPress = [this, poMarginesie](ui::Component*, ui::KeyChar& k) {
    PolePola(EditGorny, k, [this, poMarginesie] { poMarginesie(EditGorny, o_.Drukarka.Gorny, 0); });
  };
  EditLewy.OnKeyPress = [this, poMarginesie](ui::Component*, ui::KeyChar& k) {
    PolePola(EditLewy, k, [this, poMarginesie] { poMarginesie(EditLewy, o_.Drukarka.Lewy, 0); });
  };
  UpDownGorny.OnClick = [this, poMarginesie](ui::Component*, ui::UDBtnType b) {
    poMarginesie(EditGorny, o_.Drukarka.Gorny, b == ui::btNext ? 1 : -1);
  };
  UpDownLewy.OnClick = [this, poMarginesie](ui::Component*, ui::UDBtnType b) {
    poMarginesie(EditLewy, o_.Drukarka.Lewy, b == ui::btNext ? 1 : -1);
  };
}

// A typed or stepped page size is kept within the format's limits.
void TFormDrukuj::PodlaczWymiary() {
  EditWys.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    PolePola(EditWys, k, [this] {
      UstawPole(EditWys, Pole(EditWys));
      OgraniczWysokosc();
      PoliczSkaleMinimalna();
      UstawPolozenia();
    });
  };
  EditSzer.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    PolePola(EditSzer, k, [this] {
      UstawPole(EditSzer, Pole(EditSzer));
      OgraniczSzerokosc();
      PoliczSkaleMinimalna();
      UstawPolozenia();
    });
  };
  UpDownWys.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    UstawPole(EditWys, Pole(EditWys) + (b == ui::btNext ? 1 : -1));
    OgraniczWysokosc();
    PoliczSkaleMinimalna();
    UstawPolozenia();
  };
  UpDownSzer.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    UstawPole(EditSzer, Pole(EditSzer) + (b == ui::btNext ? 1 : -1));
    OgraniczSzerokosc();
    PoliczSkaleMinimalna();
    UstawPolozenia();
  };
}

// The scale: Enter takes a typed scale (at least the least one that fits).
void TFormDrukuj::PodlaczSkale() {
  EditSkala.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      LabelEnter.SetVisible(false);
      const std::int32_t s = std::max<std::int32_t>(Pole(EditSkala), o_.Strona->SkalaMinimalna);
      EditSkala.SetText(std::to_string(s));
      CheckBoxSkala.SetChecked(false);
      ButtonOK.SetFocus();
      return;
    }
    FiltrujCyfry(k);
    LabelEnter.SetVisible(true);
  };
  UpDownSkala.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const std::int32_t s =
        std::max<std::int32_t>(Pole(EditSkala) + (b == ui::btNext ? 1 : -1), o_.Strona->SkalaMinimalna);
    EditSkala.SetText(std::to_string(s));
    CheckBoxSkala.SetChecked(false);
  };
  CheckBoxSkala.OnClick = [this](ui::Component*) { CheckBoxSkalaClick(); };
}

void TFormDrukuj::PodlaczPrzyciski() {
  ComboBoxFormat.OnChange = [this](ui::Component*) {
    const bool inny = ComboBoxFormat.ItemIndex() == kInny;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelWys, &EditWys, &UpDownWys, &LabelSzer, &EditSzer,
                                                              &UpDownSzer})
      c->SetEnabled(inny);
    CheckBoxPion.SetChecked(ComboBoxFormat.ItemIndex() == 1);
    if (!inny) WymiaryZFormatu();
    UstawPolozenia();
    PoliczSkaleMinimalna();
  };
  for (ui::CheckBox* c : {&CheckBoxPion, &CheckBoxPlik, &CheckBoxNie})
    c->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  SpeedButtonKonfig.OnClick = [this](ui::Component*) {
    // "Zapis do pliku" takes the dialog's choice of a file.
    ui::PrintDialog d;
    if (d.Execute()) CheckBoxPlik.SetChecked(drukarka_.ToFile());
    ButtonOK.SetFocus();
  };
  SpeedButtonDrukuj.OnClick = [this](ui::Component*) { LabelDrukujClick(); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    if (o_.Pomoc) o_.Pomoc("Strona z rysunkami");
  };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == 8) {
      if (o_.Pomoc) o_.Pomoc("Strona z rysunkami");
    } else if (o_.Skroty) {
      o_.Skroty(k);
    }
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
}

int TFormDrukuj::Pole(const ui::Edit& e) const { return static_cast<int>(std::lround(LiczbaPola(e.Text()))); }

void TFormDrukuj::UstawPole(ui::Edit& e, int mm) { e.SetText(std::to_string(mm) + " mm"); }

void TFormDrukuj::PolePola(ui::Edit& e, ui::KeyChar& k, const std::function<void()>& poEnter) {
  (void)e;  // the field is known by its handler
  if (k == '\r') {
    k = 0;
    LabelEnter.SetVisible(false);
    poEnter();
    return;
  }
  FiltrujCyfry(k);
  LabelEnter.SetVisible(true);
}

void TFormDrukuj::FormActivate() {
  if (aktywowany_) return;
  aktywowany_ = true;
  const TNaglowekZadania& h = *o_.Naglowek;
  const UstawieniaDrukarki& d = o_.Drukarka;
  if (o_.Sufler) o_.Sufler("Strona z rysunkami");
  CheckBoxPlik.SetChecked(h.ZapisDoPliku != 0);
  UstawPole(EditGorny, h.PusteLinieNaGorze != 0 ? h.PusteLinieNaGorze : d.Gorny);
  UstawPole(EditLewy, h.SpacjeZLewej != 0 ? h.SpacjeZLewej : d.Lewy);
  ComboBoxFormat.SetItemIndex(std::min<int>(h.FormatPapieru, kInny));
  UstawPole(EditWys, h.WysokoscRysunku);
  UstawPole(EditSzer, h.SzerokoscRysunku);
  CheckBoxPion.SetChecked(h.Pionowo != 0);
  if (h.WysokoscRysunku == 0 || h.SzerokoscRysunku == 0) WymiaryZFormatu();
  PoliczSkaleMinimalna();
  const bool inny = ComboBoxFormat.ItemIndex() == kInny;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelWys, &EditWys, &UpDownWys, &LabelSzer, &EditSzer,
                                                            &UpDownSzer})
    c->SetEnabled(inny);
  // On opening an own size offers 297 div height places.
  RadioGroupPolozenie.Items().Clear();
  if (inny) {
    const int wys = std::max(1, Pole(EditWys));
    const int n = std::min(4, 297 / wys);
    const std::vector<std::vector<std::string>> listy = {
        {}, {"Góra"}, {"Góra", "Dół"}, {"Góra", "Środ.", "Dół"}, {"1", "2", "3", "4"}};
    for (const auto& p : listy[std::max(0, n)]) RadioGroupPolozenie.Items().Add(p);
  } else {
    for (const auto& p : PolozeniaNaStronie(ComboBoxFormat.ItemIndex(), 0, 0, 0)) RadioGroupPolozenie.Items().Add(p);
  }
  for (ui::Control* c : std::initializer_list<ui::Control*>{&CheckBoxSkala, &LabelSkala, &EditSkala, &UpDownSkala})
    c->SetVisible(o_.SkalaWidoczna);
  CheckBoxSkala.SetChecked(h.SkalaNormowa != 0);
  const StanStronyRysunkow& s = *o_.Strona;
  RadioGroupPolozenie.SetItemIndex(s.RysunkiNaStronie);
  SpeedButtonDrukuj.SetEnabled(s.RysunkiNaStronie < RadioGroupPolozenie.Items().Count() - 1);
  // The format cannot change in the middle of a page.
  GroupBoxFormat.SetEnabled(s.RysunkiNaStronie == 0);
  ButtonOK.SetFocus();
}

void TFormDrukuj::WymiaryZFormatu() {
  const int f = ComboBoxFormat.ItemIndex();
  if (f < 0 || f >= kInny) return;
  const int S = FormatyRysunku[f][0], L = FormatyRysunku[f][1];
  const int gorny = Pole(EditGorny), lewy = Pole(EditLewy);
  if (CheckBoxPion.Checked()) {
    UstawPole(EditWys, S - lewy - o_.Drukarka.Prawy);
    UstawPole(EditSzer, L - 2 * gorny);
  } else {
    UstawPole(EditWys, S - gorny - o_.Drukarka.Gorny);
    UstawPole(EditSzer, L - lewy - o_.Drukarka.Prawy);
  }
}

void TFormDrukuj::PoliczSkaleMinimalna() {
  o_.Strona->SkalaMinimalna = SkalaMinimalna(o_.ZakresX, o_.ZakresY, Pole(EditSzer), Pole(EditWys), o_.ObszarRoboczy);
  EditSkala.SetText(std::to_string(o_.Strona->SkalaMinimalna));
  CheckBoxSkala.SetChecked(false);
}

void TFormDrukuj::CheckBoxSkalaClick() {
  const std::int32_t m = o_.Strona->SkalaMinimalna;
  EditSkala.SetText(std::to_string(CheckBoxSkala.Checked() ? SkalaNormowa(m) : m));
}

void TFormDrukuj::UstawPolozenia() {
  const auto polozenia =
      PolozeniaNaStronie(ComboBoxFormat.ItemIndex(), Pole(EditWys), Pole(EditGorny), o_.Drukarka.Dolny);
  const int wybrane = RadioGroupPolozenie.ItemIndex();
  RadioGroupPolozenie.Items().Clear();
  for (const auto& p : polozenia) RadioGroupPolozenie.Items().Add(p);
  RadioGroupPolozenie.SetItemIndex(std::min(std::max(wybrane, 0), RadioGroupPolozenie.Items().Count() - 1));
  SpeedButtonDrukuj.SetEnabled(o_.Strona->RysunkiNaStronie < RadioGroupPolozenie.Items().Count() - 1);
}

void TFormDrukuj::OgraniczWysokosc() {
  if (ComboBoxFormat.ItemIndex() != kInny) return;
  const UstawieniaDrukarki& d = o_.Drukarka;
  const int lewy = Pole(EditLewy), gorny = Pole(EditGorny), wys = Pole(EditWys);
  if (CheckBoxPion.Checked()) {
    if (wys + lewy + d.Prawy > d.Szerokosc) UstawPole(EditWys, d.Szerokosc - d.Prawy - lewy);
  } else {
    const int N = std::max(1, RadioGroupPolozenie.Items().Count());
    const int granica = (d.Wysokosc - gorny - d.Dolny - 5 * (N - 1)) / N;
    if (wys > granica) UstawPole(EditWys, granica);
  }
}

void TFormDrukuj::OgraniczSzerokosc() {
  if (ComboBoxFormat.ItemIndex() != kInny) return;
  const UstawieniaDrukarki& d = o_.Drukarka;
  const int lewy = Pole(EditLewy), gorny = Pole(EditGorny), szer = Pole(EditSzer);
  if (CheckBoxPion.Checked()) {
    const int N = std::max(1, RadioGroupPolozenie.Items().Count());
    const int c = d.Wysokosc / N;
    if (szer + gorny + d.Dolny > c) UstawPole(EditSzer, c - d.Dolny - gorny);
  } else if (szer + lewy + d.Prawy > d.Szerokosc) {
    UstawPole(EditSzer, d.Szerokosc - d.Prawy - lewy);
  }
}

void TFormDrukuj::ZapiszUstawieniaStrony() {
  TNaglowekZadania& h = *o_.Naglowek;
  h.ZapisDoPliku = CheckBoxPlik.Checked();
  // The print dialog's choice of a file follows "Zapis do pliku"; a job
  // begun already keeps its target.
  if (o_.Strona->BrakWydruku) drukarka_.PrintToFile = CheckBoxPlik.Checked();
  h.PusteLinieNaGorze = static_cast<std::uint8_t>(std::clamp(Pole(EditGorny), 0, 255));
  h.SpacjeZLewej = static_cast<std::uint8_t>(std::clamp(Pole(EditLewy), 0, 255));
  h.FormatPapieru = static_cast<std::uint8_t>(std::max(0, ComboBoxFormat.ItemIndex()));
  h.WysokoscRysunku = Pole(EditWys);
  h.SzerokoscRysunku = Pole(EditSzer);
  h.Pionowo = CheckBoxPion.Checked();
  h.SkalaNormowa = CheckBoxSkala.Checked();
  if (o_.ZapiszNaglowek) o_.ZapiszNaglowek();
}

void TFormDrukuj::Wydrukuj(bool zamknijStrone) {
  ZapiszUstawieniaStrony();
  const int miejsc = RadioGroupPolozenie.Items().Count();
  // A page without a free place (an own height above the page) takes the
  // picture as its only one.
  const int polozenie = miejsc > 0 ? std::max(0, RadioGroupPolozenie.ItemIndex()) + 1 : 1;
  if (!DrukujNaStronie(o_, drukarka_, polozenie, std::max(miejsc, 1), CheckBoxPion.Checked(), Pole(EditSkala)) ||
      !PoObrazieNaStronie(o_, drukarka_, zamknijStrone)) {
    SetModalResult(ui::mrAbort);
    return;
  }
  SetModalResult(ui::mrOk);
}

void TFormDrukuj::ButtonOKClick() {
  o_.Strona->PokazStroneRysunkow = !CheckBoxNie.Checked();
  Wydrukuj(false);
}

void TFormDrukuj::LabelDrukujClick() {
  SpeedButtonDrukuj.SetEnabled(false);
  Wydrukuj(true);
}

namespace {

// The page dialog for display: a fresh task's page of an own format, with the
// places of a short picture (four) and the scale offered.
struct PokazStrony {
  TPodpisRysunku podpis;
  StanStronyRysunkow strona;
  TNaglowekZadania naglowek;
  ui::Printer drukarka;
  OtoczenieWydruku o;
  PokazStrony() {
    naglowek.FormatPapieru = 5;
    naglowek.WysokoscRysunku = 60;
    naglowek.SzerokoscRysunku = 180;
    o.Podpis = &podpis;
    o.Strona = &strona;
    o.Naglowek = &naglowek;
  }
};

const ui::FormRegistration kRejestracjaStrony{"wspólne", "TFormDrukuj", [] {
  return ui::MakeSample<PokazStrony>([](PokazStrony& s) {
    auto f = std::make_unique<TFormDrukuj>(s.o, s.drukarka);
    f->FormActivate();
    return f;
  });
}};

}  // namespace

}  // namespace qd6
