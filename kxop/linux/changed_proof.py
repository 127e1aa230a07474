"""The documents of kxop proof NEW --ref OLD --changed, from what kxop
changes wrote into the proof's folder: the contrast sheet of the glyph files
of both versions (an added glyph beside an empty cell, a removed one's old
form beside an empty cell) and kxop's own sheet, which kxop.exe prints
through the same printer: each glyph captioned with its kind and degree,
where it changed framed and magnified; with --context, a text sheet of a
line of each version for every one of them, old above new.
"""
import os


def documents(arguments, folder, sheet, kind, windows_path, nothing, say, context=None):
    """kxop.exe's arguments, a list per document; none when nothing changed.
    A version with no outline among the glyphs (only added or only removed
    ones) cannot be built into a font the printer driver takes: then only
    kxop's sheet shows them. The lines of context (the glyph files in the
    folder context, in the order its context.txt names them) are merged
    into one text sheet, each file starting a line of its own."""
    if not os.path.exists(sheet):
        say(nothing)
        return []
    glyphs = {name.split("@")[0]: os.path.join(folder, name) for name in os.listdir(folder)
              if name.endswith(".vecx")}
    jobs = []
    if "old" in glyphs and "new" in glyphs:
        jobs.append(arguments.exe_arguments(["proof", windows_path(glyphs["new"])]) +
                    [f"--kind={kind}", f"--ref={windows_path(glyphs['old'])}"])
    else:
        say("one version has no outline among the glyphs that changed: no contrast sheet, "
            "only kxop's sheet of them")
    jobs.append(["sheet", windows_path(sheet)])
    if context:
        with open(os.path.join(context, "context.txt"), encoding="utf-8") as listed:
            lines = listed.read().splitlines()
        jobs.append(arguments.exe_arguments(["proof"] + [windows_path(os.path.join(context, name))
                                                         for name in lines]) +
                    ["--kind=text", "--new-line"])
    return jobs
