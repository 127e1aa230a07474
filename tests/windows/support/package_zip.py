"""The release ZIP as scripts/package.sh makes it, made by CPack from a
Windows build, and unzipped as a user or an integrator unzips it."""
import os
import subprocess
import zipfile


def make_zip(build, work):
    """The ZIP's path, made in work."""
    done = subprocess.run(["cpack", "--config", os.path.join(build, "CPackConfig.cmake"), "-B",
                           work], cwd=build, capture_output=True, text=True, timeout=600)
    assert done.returncode == 0, f"cpack: status {done.returncode}\n{done.stdout}{done.stderr}"
    zips = [n for n in os.listdir(work) if n.endswith("-win32.zip")]
    assert len(zips) == 1, zips
    return os.path.join(work, zips[0])


def unzip(path, into):
    """The package's folder (the ZIP holds one) in into."""
    with zipfile.ZipFile(path) as package:
        package.extractall(into)
    return os.path.join(into, os.path.basename(path)[:-len(".zip")])
