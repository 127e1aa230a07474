"""What the end-to-end jobs printed, read back from the spooled PostScript
with Ghostscript: captions, codes and line starts where the job puts them,
and page 1 of every document rendered to PNG for people to look at."""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "spool"))
import spool  # noqa: E402


def text_lines(path):
    run = subprocess.run(["gs", "-q", "-dBATCH", "-dNOPAUSE", "-dSAFER", "-sDEVICE=txtwrite",
                          "-dTextFormat=3", "-sOutputFile=-", path],
                         check=True, capture_output=True)
    return [line.strip() for line in run.stdout.decode("utf-8", "replace").splitlines() if line.strip()]


def check(condition, what, lines):
    if not condition:
        raise AssertionError(what + "\n" + "\n".join(lines[:40]))


def main(build_dir, out_dir):
    jobs = os.path.join(build_dir, "wine", "run", "jobs")
    os.makedirs(out_dir, exist_ok=True)
    for name in sorted(os.listdir(jobs)):
        print("rendered:", spool.render_png(os.path.join(jobs, name),
                                            os.path.join(out_dir, name[:-3]))[0])

    lines = text_lines(os.path.join(jobs, "multi_contrast.ps"))
    check("墨岚字库-查库样张(12)" in lines, "multi-contrast title", lines)
    check("砚秀 one.vec two.vec three.vec @p" in lines, "multi-contrast subtitle", lines)
    # The union of the three code sets, in order of first appearance.
    codes = [line[:5] for line in lines if line[:5] in
             ("05C71", "05DDD", "065E5", "06708", "06728", "0706B")]
    check(codes == ["05C71", "05DDD", "065E5", "06708", "06728", "0706B"], "multi-contrast codes", lines)

    lines = text_lines(os.path.join(jobs, "contrast.ps"))
    caption = "batch7:  第1列reference.ttf  第2列older.vec  第3列older2.vec  第4列first.vec 20"
    check(any(line.startswith(caption) for line in lines), "contrast subtitle", lines)

    lines = text_lines(os.path.join(jobs, "bold_and_thin.ps"))
    joined = " ".join(lines)
    check(all(code in joined for code in ("05927", "05929", "0592A")) and "04E00" not in joined,
          "bold-and-thin prints the code list's own codes", lines)

    # The merged text sheet: the first file's 24 glyphs fill one line and
    # part of the next; the second file begins a line of its own.
    page = spool.Page(os.path.join(jobs, "merged_text.ps"), page=1, dpi=72)
    bands = [b for b in page.ink_lines(40, page.height - 60) if b[1] - b[0] > 10]
    check(len(bands) >= 4, f"text lines {bands}", [])
    check(bands[1][3] < 0.6 * bands[0][3] and bands[2][3] > 0.8 * bands[0][3],
          f"the second file starts a new line {bands}", [])

    # Landscape pages come out on portrait paper, turned a quarter.
    page = spool.Page(os.path.join(jobs, "library.ps"), page=1, dpi=36)
    check(page.ink() > 500, "library sheet has glyphs", [])
    print("job documents ok")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
