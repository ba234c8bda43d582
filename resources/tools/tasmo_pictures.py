"""Tasmo's pictures (":/Tasmo/Images/..."), drawn with make_pictures.py's canvas and pens;
run through `make_pictures.py --tasmo [ROOT]` (ROOT defaults to ../Tasmo/Images). Every
picture has the size the remote's windows draw it at. Deterministic: the same run gives
the same bytes."""
import math
import os

from make_pictures import Canvas, Pen, Theme, color_wheel

INK = (235, 235, 235)
DARK = (30, 32, 38)
GREY = (120, 120, 120)
FRAME = (180, 180, 180)
BLUE = (100, 160, 255)
GREEN = (0, 200, 0)
THEME = Theme((60, 60, 60), DARK, FRAME, INK, BLUE, (100, 100, 100), (35, 35, 35))


def canvas(w, h):
    cv = Canvas(w, h)
    return cv, Pen(cv, 0, 0, w, h, THEME)


def save(root, name, cv):
    cv.save(os.path.join(root, *name.split("/")))


# ---------------------------------------------------------------------------- list pages

def spot(p, body, beam):
    """A stage spotlight throwing its beam down to the right."""
    p.poly([(0.42, 0.42), (0.56, 0.30), (0.98, 0.92), (0.55, 0.98)], beam)
    p.poly([(0.08, 0.20), (0.34, 0.06), (0.58, 0.42), (0.32, 0.56)], body)
    p.rect(0.12, 0.66, 0.22, 0.98, body)


def scene_icon(root):
    cv, p = canvas(40, 28)
    spot(p, (210, 210, 210), (255, 220, 120))
    save(root, "SceneIcon.png", cv)


def program_icon(root):
    """A strip of three frames: a sequence of steps."""
    cv, p = canvas(40, 35)
    p.rect(0.02, 0.16, 0.98, 0.84, (70, 70, 70))
    for k in range(3):
        u = 0.08 + k * 0.31
        p.rect(u, 0.3, u + 0.25, 0.7, (0, 200, 0) if k == 1 else (200, 200, 200))
    for k in range(7):
        u = 0.05 + k * 0.135
        p.rect(u, 0.19, u + 0.06, 0.25, DARK)
        p.rect(u, 0.75, u + 0.06, 0.81, DARK)
    save(root, "ProgramIcon.png", cv)


def check_box(root, name, ticked):
    cv, p = canvas(19, 19)
    p.rect(0, 0, 1, 1, (250, 250, 250) if ticked else (60, 60, 60))
    p.frame(0, 0, 1, 1, FRAME)
    if ticked:
        p.line(0.2, 0.5, 0.42, 0.75, (0, 120, 0), 2.5)
        p.line(0.42, 0.75, 0.82, 0.25, (0, 120, 0), 2.5)
    save(root, name, cv)


def text_icon(root):
    # Shown on the parameters page's black screen and in the scene menu's light one: a
    # middle grey reads on both.
    cv, p = canvas(16, 16)
    p.rect(0.1, 0.1, 0.9, 0.25, GREY)
    p.rect(0.42, 0.1, 0.58, 0.9, GREY)
    save(root, "Text.png", cv)


def color_icon(root):
    cv, p = canvas(16, 16)
    p.disc(0.35, 0.35, 0.25, (230, 40, 40))
    p.disc(0.65, 0.35, 0.25, (40, 200, 40))
    p.disc(0.5, 0.65, 0.25, (50, 90, 240))
    save(root, "Color.png", cv)


def motif_light(p, c):
    spot(p, (200, 200, 210), c)


def motif_outdoor(p, c):
    p.rect(0.45, 0.45, 0.55, 0.95, (120, 80, 40))
    p.disc(0.5, 0.35, 0.3, c)


def motif_indoor(p, c):
    p.poly([(0.1, 0.45), (0.5, 0.08), (0.9, 0.45)], (190, 70, 50))
    p.rect(0.2, 0.45, 0.8, 0.95, c)
    p.rect(0.42, 0.65, 0.58, 0.95, (90, 60, 40))


def motif_music(p, c):
    p.disc(0.35, 0.78, 0.17, c)
    p.rect(0.44, 0.12, 0.52, 0.78, c)
    p.poly([(0.52, 0.12), (0.85, 0.3), (0.85, 0.42), (0.52, 0.26)], c)


def motif_time(p, c):
    for k in range(8):
        a = k * math.pi / 4
        p.line(0.5 + 0.3 * math.cos(a), 0.5 + 0.3 * math.sin(a),
               0.5 + 0.46 * math.cos(a), 0.5 + 0.46 * math.sin(a), c, 3)
    p.disc(0.5, 0.5, 0.24, c)


SETS = [
    ("Eclairage", motif_light, (255, 210, 90),
     "LampeBureau Laser LED Lyre Projecteur Scanner"),
    ("Exterieur", motif_outdoor, (70, 170, 70),
     "Fontaine Jacuzzi Jardin Monument Palmiers Piscine Statue"),
    ("Interieur", motif_indoor, (230, 220, 190),
     "Balcon Bar Bibliotheque Canape Chambre Cuisine Entree Escalier Facade Fenetre Garage "
     "Immeuble Maison Plafond SalleDeBain Salon Table Toiture WC"),
    ("Music", motif_music, (150, 120, 255),
     "Classic Concert Disco HipHop Jazz Music Piano PisteDanse Rnb Rock Techno"),
    ("Periode", motif_time, (255, 170, 40),
     "ApresMidi Arret Debut Matin Midi Nuit Soir"),
]


def button_pictures(root):
    """The five sets of button pictures, 90 x 90: the set's motif over the entry's name."""
    for folder, motif, colour, names in SETS:
        for name in names.split():
            cv = Canvas(90, 90)
            Pen(cv, 0, 0, 90, 90, THEME).rect(0.04, 0.04, 0.96, 0.96, (44, 48, 58))
            motif(Pen(cv, 14, 6, 62, 62, THEME), colour)
            Pen(cv, 4, 70, 82, 16, THEME).text(name, INK)
            save(root, "Icons/%s/%s.png" % (folder, name), cv)


def list_pages(root):
    scene_icon(root)
    program_icon(root)
    check_box(root, "CheckBox.png", False)
    check_box(root, "CheckBoxSel.png", True)
    text_icon(root)
    color_icon(root)
    button_pictures(root)


# ---------------------------------------------------------------------------- menu entries

def glyph_scenes(p, c):
    spot(Pen(p.cv, p.X(0.25), p.Y(0.1), p.w * 0.5, p.h * 0.8, THEME), c, (255, 220, 120))


def glyph_programs(p, c):
    p.rect(0.2, 0.25, 0.8, 0.75, c)
    for k in range(3):
        u = 0.25 + k * 0.19
        p.rect(u, 0.35, u + 0.14, 0.65, DARK)


def glyph_colour(p, c):
    p.disc(0.4, 0.38, 0.22, (230, 40, 40))
    p.disc(0.6, 0.38, 0.22, (40, 200, 40))
    p.disc(0.5, 0.64, 0.22, (50, 90, 240))


def glyph_channels(p, c):
    for k, level in enumerate((0.55, 0.25, 0.65)):
        u = 0.22 + k * 0.28
        p.rect(u - 0.04, 0.1, u + 0.04, 0.9, (110, 110, 120))
        p.rect(u - 0.12, level, u + 0.12, level + 0.16, c)


def glyph_gear(p, c):
    for k in range(8):
        a = k * math.pi / 4
        p.line(0.5, 0.5, 0.5 + 0.36 * math.cos(a), 0.5 + 0.36 * math.sin(a), c, 4)
    p.disc(0.5, 0.5, 0.26, c)
    p.disc(0.5, 0.5, 0.1, DARK)


def glyph_refresh(p, c):
    p.disc(0.5, 0.5, 0.34, c, inner=0.22)
    p.rect(0.5, 0.1, 0.75, 0.5, (0, 0, 0, 0))
    p.poly([(0.5, 0.05), (0.72, 0.2), (0.5, 0.35)], c)


MENU = [("Scene", glyph_scenes), ("Prog", glyph_programs), ("Color", glyph_colour),
        ("Chan", glyph_channels), ("Params", glyph_gear), ("Refresh", glyph_refresh)]


def glyph_text(p, c):
    p.rect(0.08, 0.2, 0.5, 0.32, c)        # a "T" beside three lines of text
    p.rect(0.23, 0.2, 0.35, 0.82, c)
    for k in range(3):
        v = 0.32 + k * 0.2
        p.rect(0.6, v, 0.95 - 0.1 * k, v + 0.1, c)


def glyph_picture(p, c):
    p.rect(0.1, 0.15, 0.9, 0.85, c)
    p.rect(0.16, 0.22, 0.84, 0.78, (90, 150, 220))
    p.poly([(0.16, 0.78), (0.4, 0.45), (0.6, 0.7), (0.7, 0.58), (0.84, 0.78)], (60, 150, 60))
    p.disc(0.68, 0.36, 0.08, (255, 220, 120))


# The parameters page's switches of the scene buttons' look: text, picture, colour, boxed
# as the page switches above them are.
PARAMS = [("Text", glyph_text), ("Icon", glyph_picture), ("Color", glyph_colour)]


def menu_box(p, chosen):
    p.rect(0.02, 0.04, 0.98, 0.96, BLUE if chosen else (62, 66, 76))
    p.frame(0.02, 0.04, 0.98, 0.96, (230, 230, 230) if chosen else (100, 104, 114))


def menu_entries(root):
    """The page menu's entries, 50 x 29, plain and chosen, and the boxed parameter pictures."""
    for name, glyph in PARAMS:
        cv, p = canvas(50, 29)
        menu_box(p, False)
        glyph(Pen(cv, 11, 1, 28, 27, THEME), INK)
        save(root, "Param%s.png" % name, cv)
    for name, glyph in MENU:
        for chosen in (False, True):
            cv, p = canvas(50, 29)
            menu_box(p, chosen)
            glyph(Pen(cv, 11, 1, 28, 27, THEME), INK)
            save(root, "MenuBut%s%s.png" % (name, "Sel" if chosen else ""), cv)


# ---------------------------------------------------------------------------- parameters

def switch(root, name, on):
    cv, p = canvas(70, 26)
    p.rect(0.0, 0.08, 1.0, 0.92, GREEN if on else (90, 90, 90))
    p.frame(0.0, 0.08, 1.0, 0.92, (40, 40, 40))
    knob = 0.56 if on else 0.04
    p.rect(knob, 0.0, knob + 0.4, 1.0, (230, 230, 230))
    p.frame(knob, 0.0, knob + 0.4, 1.0, (60, 60, 60))
    Pen(cv, 0 if on else 32, 5, 38, 16, THEME).text("ON" if on else "OFF", INK)
    save(root, name, cv)


def param_pictures(root):
    switch(root, "SwitchOn.png", True)
    switch(root, "SwitchOff.png", False)
    cv, p = canvas(32, 32)   # the lock
    p.disc(0.5, 0.38, 0.26, (200, 200, 200), inner=0.15)
    p.rect(0.2, 0.42, 0.8, 0.92, (230, 180, 50))
    p.disc(0.5, 0.62, 0.08, DARK)
    p.rect(0.46, 0.62, 0.54, 0.8, DARK)
    save(root, "Lock.png", cv)
    cv, p = canvas(32, 32)   # a server: a box with lit slots
    p.rect(0.15, 0.1, 0.85, 0.9, (80, 84, 96))
    for k in range(3):
        v = 0.2 + k * 0.24
        p.rect(0.25, v, 0.6, v + 0.12, (40, 40, 46))
        p.disc(0.72, v + 0.06, 0.05, GREEN)
    save(root, "Serial.png", cv)
    cv, p = canvas(32, 32)   # an address: a network of three nodes
    p.line(0.5, 0.25, 0.2, 0.75, FRAME, 2)
    p.line(0.5, 0.25, 0.8, 0.75, FRAME, 2)
    for u, v in ((0.5, 0.25), (0.2, 0.75), (0.8, 0.75)):
        p.disc(u, v, 0.15, BLUE)
    save(root, "IP.png", cv)
    cv, p = canvas(32, 32)   # a robot head
    p.rect(0.2, 0.35, 0.8, 0.85, (120, 200, 60))
    p.disc(0.5, 0.35, 0.3, (120, 200, 60))
    p.line(0.3, 0.05, 0.38, 0.18, (120, 200, 60), 2)
    p.line(0.7, 0.05, 0.62, 0.18, (120, 200, 60), 2)
    p.disc(0.38, 0.3, 0.05, DARK)
    p.disc(0.62, 0.3, 0.05, DARK)
    save(root, "Android.png", cv)
    cv, p = canvas(32, 32)   # a phone
    p.rect(0.28, 0.05, 0.72, 0.95, (220, 220, 225))
    p.rect(0.32, 0.14, 0.68, 0.8, (40, 40, 50))
    p.disc(0.5, 0.88, 0.04, (120, 120, 120))
    save(root, "iOS.png", cv)


# ---------------------------------------------------------------------------- sliders

# Each piece in a plain colour of its own, so that a drawn slider can be read back.
TRACK = {"Top": (58, 58, 66), "Center": (46, 46, 54), "Bot": (38, 38, 44)}
LEVELS = {"Red": ((200, 30, 30), (235, 60, 60)), "Green": ((20, 170, 20), (60, 215, 60)),
          "Blue": ((30, 60, 200), (70, 110, 245)), "Grey": ((110, 110, 110), (150, 150, 150))}
BUTTONS = {"Red": (190, 40, 40), "Green": (30, 150, 30), "Blue": (40, 70, 190), "Grey": (90, 90, 90)}
CURSOR = (225, 225, 225)


def groove(root, name, colour, top=0.0, bottom=1.0):
    cv, p = canvas(34, 10)
    p.rect(12 / 34, top, 22 / 34, bottom, colour)
    save(root, name, cv)


def slider_pictures(root):
    groove(root, "sliderTop.png", TRACK["Top"], top=0.4)
    groove(root, "sliderCenter.png", TRACK["Center"])
    groove(root, "sliderBot.png", TRACK["Bot"], bottom=0.6)
    for name, (bottom, centre) in LEVELS.items():
        groove(root, "slider%sBot.png" % name, bottom, bottom=0.6)
        groove(root, "slider%sCenter.png" % name, centre)
    cv, p = canvas(34, 34)
    p.rect(0.03, 11 / 34, 0.97, 23 / 34, CURSOR)
    p.rect(0.03, 16 / 34, 0.97, 18 / 34, (90, 90, 90))
    save(root, "sliderCursor.png", cv)
    for name, colour in BUTTONS.items():
        cv, p = canvas(39, 23)
        p.rect(0.03, 0.05, 0.97, 0.95, colour)
        p.frame(0.03, 0.05, 0.97, 0.95, (230, 230, 230))
        Pen(cv, 4, 4, 31, 15, THEME).text("MAX", INK)
        save(root, "Max%s.png" % name, cv)


def round_button(root, name, glyph):
    cv, p = canvas(32, 32)
    p.disc(0.5, 0.5, 0.47, (70, 74, 86))
    p.disc(0.5, 0.5, 0.47, FRAME, inner=0.42)
    glyph(Pen(cv, 6, 6, 20, 20, THEME))
    save(root, name, cv)


def channel_pictures(root):
    round_button(root, "Left.png", lambda p: p.poly([(0.75, 0.1), (0.2, 0.5), (0.75, 0.9)], INK))
    round_button(root, "Right.png", lambda p: p.poly([(0.25, 0.1), (0.8, 0.5), (0.25, 0.9)], INK))
    round_button(root, "Less.png", lambda p: p.rect(0.1, 0.4, 0.9, 0.6, INK))
    round_button(root, "Plus.png", lambda p: (p.rect(0.1, 0.4, 0.9, 0.6, INK), p.rect(0.4, 0.1, 0.6, 0.9, INK)))
    cv, p = canvas(56, 32)
    p.rect(0.02, 0.04, 0.98, 0.96, (40, 44, 54))
    p.frame(0.02, 0.04, 0.98, 0.96, FRAME)
    Pen(cv, 4, 8, 16, 16, THEME).text("U", BLUE)
    save(root, "UnivBox.png", cv)
    cv, p = canvas(62, 120)
    for k in range(12):
        shade = 58 - k * 2
        p.rect(0, k / 12, 1, (k + 1) / 12, (shade, shade + 2, shade + 8))
    save(root, "MenuBack.png", cv)


# ---------------------------------------------------------------------------- colour page

def colour_wheel(root):
    """The 380 x 380 wheel, drawn as every colour wheel of the programs is: hue
    counter-clockwise from the right, full saturation on the rim."""
    path = os.path.join(root, "ColorPicker.png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    color_wheel(path, 380, 0)


def column_icons(root):
    for chosen in (False, True):
        suffix = "Sel" if chosen else ""
        back = BLUE if chosen else (62, 66, 76)
        cv, p = canvas(60, 35)
        p.rect(0.02, 0.04, 0.98, 0.96, back)
        for k, c in enumerate(((230, 50, 50), (50, 200, 50), (60, 90, 240), (220, 220, 220))):
            u = 0.18 + k * 0.2
            p.rect(u - 0.03, 0.15, u + 0.03, 0.85, (30, 30, 36))
            p.rect(u - 0.07, 0.35 + 0.1 * k % 0.4, u + 0.07, 0.5 + 0.1 * k % 0.4, c)
        save(root, "RGBSliders%s.png" % suffix, cv)
        cv, p = canvas(60, 35)
        p.rect(0.02, 0.04, 0.98, 0.96, back)
        for k in range(4):
            u = 0.14 + k * 0.2
            p.rect(u, 0.3, u + 0.14, 0.7, (220, 220, 220) if k != 1 else (30, 30, 36))
        save(root, "Commands%s.png" % suffix, cv)


def command_button(root, name, glyph):
    for chosen in (False, True):
        cv, p = canvas(60, 60)
        p.disc(0.5, 0.5, 0.48, (250, 200, 60) if chosen else (62, 66, 76))
        p.disc(0.5, 0.5, 0.48, FRAME, inner=0.44)
        glyph(Pen(cv, 14, 14, 32, 32, THEME), DARK if chosen else INK)
        save(root, "%s%s.png" % (name, "Sel" if chosen else ""), cv)


def command_pictures(root):
    command_button(root, "White", lambda p, c: p.disc(0.5, 0.5, 0.45, (255, 255, 255), inner=0.3))
    command_button(root, "Black", lambda p, c: p.disc(0.5, 0.5, 0.45, (0, 0, 0), inner=0.3))
    command_button(root, "Next", lambda p, c: (p.poly([(0.1, 0.1), (0.6, 0.5), (0.1, 0.9)], c),
                                               p.rect(0.7, 0.1, 0.85, 0.9, c)))
    command_button(root, "Pause", lambda p, c: (p.rect(0.2, 0.1, 0.4, 0.9, c), p.rect(0.6, 0.1, 0.8, 0.9, c)))
    cv, p = canvas(20, 20)   # dimmer: a bulb
    p.disc(0.5, 0.4, 0.34, (255, 220, 90))
    p.rect(0.36, 0.7, 0.64, 0.95, (160, 160, 160))
    save(root, "Dimmer.png", cv)
    cv, p = canvas(20, 20)   # speed: a dial with its needle
    p.disc(0.5, 0.55, 0.45, (200, 200, 200), inner=0.36)
    p.line(0.5, 0.6, 0.82, 0.28, (230, 60, 60), 2)
    save(root, "Speed.png", cv)


# ---------------------------------------------------------------------------- window

def tablet(root):
    """The tablet, 800 x 595: a rounded dark body around the screen (58-pixel frame), its
    camera above the screen; transparent outside the body, which shapes the window."""
    w, h, rr = 800, 595, 40
    cv = Canvas(w, h)
    body, rim, screen = (28, 30, 36), (70, 74, 84), (12, 12, 14)
    for y in range(h):
        for edge, colour in ((0, rim), (3, body)):
            r = rr - edge
            top, bottom = edge, h - edge
            if y < top or y >= bottom:
                continue
            dy = max(top + r - (y + 0.5), (y + 0.5) - (bottom - r), 0)
            dx = r - math.sqrt(max(0.0, r * r - dy * dy)) if dy > 0 else 0
            cv.span(y, round(edge + dx), round(w - edge - dx), colour)
    p = Pen(cv, 0, 0, w, h, THEME)
    p.rect(54 / w, 54 / h, (w - 54) / w, (h - 54) / h, (50, 54, 62))
    p.rect(58 / w, 58 / h, (w - 58) / w, (h - 58) / h, screen)
    Pen(cv, w - 30, h // 2 - 25, 12, 50, THEME).rect(0.2, 0, 0.8, 1, (60, 64, 74))
    Pen(cv, 10, h // 2 - 8, 16, 16, THEME).disc(0.5, 0.5, 0.4, (40, 44, 60))
    save(root, "Tablet.png", cv)


def window_pictures(root):
    tablet(root)
    cv, p = canvas(32, 32)
    p.disc(0.5, 0.5, 0.47, (200, 50, 50))
    p.line(0.3, 0.3, 0.7, 0.7, INK, 3)
    p.line(0.7, 0.3, 0.3, 0.7, INK, 3)
    save(root, "Close.png", cv)
    cv, p = canvas(50, 50)   # a broken link over a warning disc
    p.disc(0.5, 0.5, 0.48, (230, 150, 30))
    p.disc(0.33, 0.55, 0.16, DARK, inner=0.09)
    p.disc(0.67, 0.45, 0.16, DARK, inner=0.09)
    p.line(0.42, 0.22, 0.58, 0.78, (230, 150, 30), 5)
    p.line(0.3, 0.8, 0.7, 0.2, (150, 20, 20), 3)
    save(root, "ConnectionLost.png", cv)
    cv, p = canvas(14, 50)
    p.rect(0, 0, 1, 1, (62, 66, 76))
    p.frame(0, 0, 1, 1, FRAME)
    p.poly([(0.3, 0.35), (0.75, 0.5), (0.3, 0.65)], INK)
    save(root, "MenuTab.png", cv)


# ---------------------------------------------------------------------------- all

def draw(root):
    list_pages(root)
    menu_entries(root)
    param_pictures(root)
    slider_pictures(root)
    channel_pictures(root)
    colour_wheel(root)
    column_icons(root)
    command_pictures(root)
    window_pictures(root)


def qrc(root, path):
    """The resource file of every picture below `root`, sorted, paths relative to it."""
    files = []
    for folder, _, names in os.walk(root):
        for n in names:
            if n.endswith(".png"):
                files.append(os.path.relpath(os.path.join(folder, n), root).replace(os.sep, "/"))
    files.sort()
    base = os.path.relpath(root, os.path.dirname(path)).replace(os.sep, "/")
    lines = ['<!DOCTYPE RCC>', '<RCC version="1.0">',
             '  <!-- Tasmo\'s pictures, drawn by tools/make_pictures.py (option tasmo). -->',
             '  <qresource prefix="/Tasmo/Images">']
    lines += ['    <file alias="%s">%s/%s</file>' % (f, base, f) for f in files]
    lines += ['  </qresource>', '</RCC>', '']
    with open(path, "w") as f:
        f.write("\n".join(lines))
