"""What the structure checks share: our C++ files under a folder, and the quoted includes of
one."""
import re

_include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def sources(folder):
    """The .h and .cpp files under the folder, in a fixed order."""
    return [file for file in sorted(folder.rglob("*")) if file.suffix in (".h", ".cpp")]


def quoted_includes(text):
    return _include.findall(text)
