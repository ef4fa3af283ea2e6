#!/usr/bin/env python3
"""An independent client of the stand-in server, written from the wire format
alone (Python standard library only): it signs on with the demo company,
synchronises, uploads a row and reads it back, and checks refusals and the
download folder.

usage: wire_client.py --port N [--file NAME --content TEXT]
Exits 0 when every check holds; prints the failed check otherwise.
"""
import argparse
import base64
import json
import sys
import urllib.parse
import urllib.request
import uuid
import zlib

ENDPOINT = "/2019/index.php/ExeToPhpFunction/executeData"
FILES = "/2019/fileddll/"
# The program cipher's first key (a constant shared by client and server).
KEY = "hengsuanbk"


def key_values(key):
    digits = "".join("%02X" % ord(ch) for ch in key)
    return [int(digits[i:i + 2], 16) for i in range(0, len(digits) - 1, 2)]


def utf16_units(text):
    data = text.encode("utf-16-le")
    return [data[i] | (data[i + 1] << 8) for i in range(0, len(data), 2)]


def scramble(text, key=KEY):
    k = key_values(key)
    return "".join("%04X" % (c ^ k[j % len(k)]) for j, c in enumerate(utf16_units(text)))


def unscramble(hex_text, key=KEY):
    k = key_values(key)
    units = [int(hex_text[i:i + 4], 16) ^ k[(i // 4) % len(k)] for i in range(0, len(hex_text) // 4 * 4, 4)]
    raw = b"".join(bytes((u & 0xFF, u >> 8)) for u in units)
    return raw.decode("utf-16-le")


def pack(text):
    packed = base64.b64encode(zlib.compress(text.encode("utf-8"))).decode("ascii")
    return packed.replace("\r", "").replace("\n", "")


def unpack(body):
    return zlib.decompress(base64.b64decode(body)).decode("utf-8")


class Failure(Exception):
    pass


def check(cond, what):
    if not cond:
        raise Failure(what)


class Client:
    def __init__(self, port):
        self.base = "http://127.0.0.1:%d" % port
        self.key = ""

    def post_fields(self, fields, content_type="application/x-www-form-urlencoded"):
        body = urllib.parse.urlencode(fields).encode("ascii")
        req = urllib.request.Request(self.base + ENDPOINT, data=body, method="POST")
        req.add_header("Content-Type", content_type)
        req.add_header("Accept-Charset", "utf-8")
        with urllib.request.urlopen(req, timeout=60) as r:
            text = r.read().decode("ascii")
        envelope = json.loads(unpack(text))
        check(isinstance(envelope, dict), "answer is an envelope object")
        for member in ("state", "mess", "val"):
            check(member in envelope, "envelope has " + member)
        return envelope

    def call(self, path, fun, data, content_type="application/x-www-form-urlencoded"):
        # One form field per request member, in the member order Key, Path, Fun, Data.
        fields = [("Key", pack(scramble(self.key))), ("Path", pack(scramble(path))),
                  ("Fun", pack(scramble(fun))), ("Data", pack(json.dumps(data, ensure_ascii=False)))]
        envelope = self.post_fields(fields, content_type)
        check(envelope["state"] > 0, "state above 0 for %s.%s" % (path, fun))
        val = envelope["val"]
        if isinstance(val, str):
            val = json.loads(val if val.strip().startswith("{") else "{" + val + "}")
        check(isinstance(val, dict), "val is an object")
        return val


def logon_request(account, user, password):
    return {"Logon": "Logon", "acc_Lname": account, "ab_Name": "默认账套", "af_Name": "总部",
            "UserName": user, "UserPass": scramble(password), "IsPass": True, "VarNum": 126}


def run(args):
    # The cipher itself: four digits per UTF-16 unit, reversible.
    check(len(scramble("演示1")) == 12 and unscramble(scramble("演示1")) == "演示1", "cipher round trip")

    c = Client(args.port)
    bad = c.call("LogonDBSave", "Logon", logon_request("演示账户", "演示", "2"))
    check(bad.get("Result") is False and bad.get("ResultMess"), "a wrong password is refused with a message")

    reply = c.call("LogonDBSave", "Logon", logon_request("演示账户", "演示", "1"))
    check(reply.get("Result") is True, "demo logon accepted: %s" % reply.get("ResultMess"))
    for part in ("NeInfo", "AccUnt", "Vers", "AccBook", "Afflt", "User", "UserBook", "UserInfo", "RoleG",
                 "Cust", "Dept", "Score"):
        check(part in reply, "logon reply has " + part)
    check(reply["AccUnt"]["acc_ID"] == 1, "demo company account 1")
    check(reply["AccBook"]["ab_Name"] == "默认账套" and reply["Afflt"]["af_Name"] == "总部", "book and branch")
    user_id = reply["User"]["us_CNID"]
    check(len(user_id) == 32 and all(ch in "0123456789ABCDEF" for ch in user_id), "user id is 32 hex digits")
    check(reply["UserBook"]["au_LoginName"] == "演示", "user logon name")
    check(reply["RoleG"]["prv_ID"] == reply["UserBook"]["au_RoleID"], "permission group of the user")
    system = [r for r in reply["Cust"] if r.get("cn_System") == 1]
    check(len(system) == 2 and any(r.get("cn_IsCust") == 1 for r in system)
          and any(r.get("cn_IsSupp") == 1 for r in system), "two system partners")

    identity = {"E": reply["AccUnt"]["acc_ID"], "U": user_id, "B": reply["AccBook"]["ab_ID"],
                "A": reply["Afflt"]["af_ID"], "P": scramble("1"), "I": ""}
    # no password goes out: the identity carries the one typed at the logon
    check(reply["UserBook"].get("au_InitPass", "") == "" and reply["UserBook"].get("au_LoginPass", "") in ("", "*"),
          "the logon reply carries no password")
    c.key = json.dumps(identity, ensure_ascii=False)

    first = c.call("DataServerSync", "DataSync", {"LT": -1, "Data": {}})
    check(first.get("Result") is True and isinstance(first.get("LT"), int) and first["LT"] > 0, "first sync counter")
    check(isinstance(first.get("LD"), str) and first["LD"], "first sync date")
    ids = [r["cn_ID"] for r in first["Data"].get("c_customer", [])]
    check(all(r["cn_ID"] in ids for r in system), "first sync sends the company's partners")
    lt = first["LT"]

    row_id = uuid.uuid4().hex.upper()
    row = {"cn_ID": row_id, "cn_Code": "PY01", "cn_Name": "独立客户端的客户", "cn_IsCust": 1,
           "AccPer": 0, "UserCode": 1, "AffltID": identity["A"], "AccBookID": identity["B"], "UpdateCt": 0,
           "UpdateDate": "", "UserID": user_id, "UserDID": "", "State": 1}
    second = c.call("DataServerSync", "DataSync", {"LT": lt, "Data": {"c_customer": [row]}})
    check(second.get("Result") is True and second["LT"] > lt, "upload raises the counter")
    back = [r for r in second["Data"].get("c_customer", []) if r["cn_ID"] == row_id]
    check(len(back) == 1 and back[0]["UpdateCt"] == second["LT"], "the uploaded row comes back stamped")
    check(back[0]["cn_Name"] == "独立客户端的客户", "the uploaded text survives")
    check(all(r["UpdateCt"] > lt for rows in second["Data"].values() for r in rows), "only rows above the counter")

    third = c.call("DataServerSync", "DataSync", {"LT": second["LT"], "Data": {}})
    check(third["LT"] == second["LT"] and not third["Data"], "nothing new above the latest counter")

    # A form far larger than a few kilobytes: 1,000 rows in one upload.
    bulk = [dict(row, cn_ID=uuid.uuid4().hex.upper(), cn_Code="PYB%04d" % i, cn_Name="批量%d" % i)
            for i in range(1000)]
    big = c.call("DataServerSync", "DataSync", {"LT": third["LT"], "Data": {"c_customer": bulk}})
    check(big.get("Result") is True and big["LT"] == third["LT"] + 1, "a large upload is taken in one step")
    stamped = {r["cn_ID"]: r for r in big["Data"].get("c_customer", [])}
    check(all(stamped.get(r["cn_ID"], {}).get("UpdateCt") == big["LT"] for r in bulk),
          "every row of the large upload comes back stamped")
    latest = big["LT"]

    # The same request with the other content type the client may send.
    plain = c.call("DataServerSync", "DataSync", {"LT": latest, "Data": {}}, "text/html")
    check(plain["LT"] == latest and not plain["Data"], "a form sent as text/html is read alike")

    refused = c.call("DataServerSync", "DataSync", {"LT": 0, "Data": {"s_logonacc": [{"la_UserCode": 1}]}})
    check(refused.get("Result") is False and refused.get("ResultMess"), "a table that is not synchronised is refused")

    c.key = json.dumps(dict(identity, P="0000", I="0000"))
    stranger = c.call("DataServerSync", "DataSync", {"LT": 0, "Data": {}})
    check(stranger.get("Result") is False and stranger.get("ResultMess"), "a wrong identity is refused")

    unknown = c.call("NoSuchRoute", "Nothing", {})
    check(unknown.get("Result") is False and unknown.get("ResultNotUpdate") is True and unknown.get("ResultMess"),
          "an unknown route is refused")

    garbage = c.post_fields([("Key", "x"), ("Path", "not packed"), ("Fun", "!"), ("Data", "%%%")])
    check(isinstance(garbage["val"], dict) and garbage["val"].get("Result") is False, "a garbled form is refused")

    if args.file:
        with urllib.request.urlopen(c.base + FILES + urllib.parse.quote(args.file), timeout=30) as r:
            check(r.read().decode("utf-8") == args.content, "download of " + args.file)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--port", type=int, required=True)
    p.add_argument("--file")
    p.add_argument("--content", default="")
    args = p.parse_args()
    try:
        run(args)
    except Failure as f:
        print("FAILED: " + str(f))
        return 1
    print("wire client: all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
